#pragma once

// Symbols are hidden by default; everything another library or the host may call is marked.
#define CV_EXPORT __attribute__((visibility("default")))
