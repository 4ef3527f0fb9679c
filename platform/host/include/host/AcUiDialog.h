#pragma once

// The host's dialog base for applications; InitAcUiDLL readies the host's dialog library (there
// is nothing to ready here).

#include "host/AdUiDialog.h"

class CV_EXPORT CAcUiDialog : public CAdUiDialog {
    DECLARE_DYNAMIC(CAcUiDialog)
public:
    using CAdUiDialog::CAdUiDialog;
};

CV_EXPORT void InitAcUiDLL();
