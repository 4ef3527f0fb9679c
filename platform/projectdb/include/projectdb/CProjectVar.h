#pragma once

// Project-wide settings. The run mode says what the project takes off: 0 without rebar texts,
// 1 with them (the haunch and reinforcement dialogs show and write rebar only in mode 1).

#include "corvane_export.h"

class CV_EXPORT CProjectVar {
public:
    static CProjectVar* Instance();
    int GetRunMode() const;          // 0 when no project is open
    int SetRunMode(int mode);        // 1, or 0 when no project is open or the write fails
};
