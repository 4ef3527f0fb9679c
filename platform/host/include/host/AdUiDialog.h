#pragma once

#include "host/AdUiBaseDialog.h"

class CV_EXPORT CAdUiDialog : public CAdUiBaseDialog {
    DECLARE_DYNAMIC(CAdUiDialog)
public:
    using CAdUiBaseDialog::CAdUiBaseDialog;
};
