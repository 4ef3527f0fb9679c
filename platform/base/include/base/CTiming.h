#pragma once

// Timing scopes: a scope measures the time from its construction to its end and adds it to the
// sum kept for its label (with the number of scopes). The sums live for the process; PrintSums
// writes them on the command line. Labels and categories are kept once for the process and
// scopes refer to them, so a scope in a hot loop allocates nothing; a label also remembers its
// sum, so the scope's end adds to it without a search.

#include <chrono>
#include <vector>

#include "corvane_export.h"
#include "mfc/CString.h"

struct CTimingText;  // a label or category kept for the process

class CV_EXPORT CTiming {
public:
    struct Sum {
        CString label;
        CString category;  // the parent label or name given with it
        double seconds = 0.0;
        long count = 0;
    };

    // A label and category kept once, for a scope run many times: a static Label at the scope's
    // place spares each scope the search for its texts.
    class CV_EXPORT Label {
    public:
        Label(const wchar_t* label, const wchar_t* category);

    private:
        friend class CTiming;
        CTimingText* m_label;
        const CTimingText* m_category;
    };

    // enabled false measures nothing; printEach also prints the scope's own time at its end.
    CTiming(const CString& label, bool enabled, const CString& category, bool printEach);
    CTiming(const CString& label, const CString& name);
    CTiming(const wchar_t* label, bool enabled, const wchar_t* category, bool printEach);
    CTiming(const wchar_t* label, const wchar_t* name);
    explicit CTiming(const Label& label);
    ~CTiming();
    CTiming(const CTiming&) = delete;
    CTiming& operator=(const CTiming&) = delete;

    // The sums in the order their labels were first timed.
    static std::vector<Sum> GetSums();
    static bool GetSum(const CString& label, Sum& sum);  // false when never timed
    static void ResetSums();
    // One line per label: label, category, count and total milliseconds.
    static void PrintSums();

private:
    CTimingText* m_label = nullptr;  // null when not enabled
    const CTimingText* m_category = nullptr;
    bool m_enabled, m_printEach;
    std::chrono::steady_clock::time_point m_start;
};
