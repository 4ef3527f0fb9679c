#pragma once

// Dragging an entity with the input. drag() prints the prompt and turns each input line into
// one event for sampler() and update():
//   "x,y"   moves the cursor there and picks: the first acquire call answers the point (a distance
//           from the base point, the line's text), later calls of the same event kNormal with an
//           empty text or the same point; after sampler and update the drag ends with kNormal,
//           unless the sampler answered kOther, in which case the next line is read.
//   "~x,y"  only moves the cursor: the same calls, and the drag goes on whatever the answer.
//   a number or another text is typed input: acquirePoint answers the cursor moved by ten times
//           the global point tolerance along x; the next acquireString or acquireDist answers
//           the text (acquireDist: kOther when it is no number); the drag then ends as after a pick.
//   ""      Enter: acquire answers kNull and the drag ends with kNull.
//   "^C"    (and the end of the input): acquire answers kCancel and the drag ends with kCancel.
// update() runs only after a sampler answer of kNormal. The host never answers kNoChange.

#include <string>

#include "corvane_export.h"
#include "host/AcDbObjectId.h"
#include "host/AcGe.h"
#include "host/AcDbStatus.h"

class AcDbEntity;

class CV_EXPORT AcEdJig {
public:
    enum DragStatus {
        kModeless = -17,
        kNoChange = -6,
        kCancel = -4,
        kOther = -3,
        kNull = -1,
        kNormal = 0,
        kKW1 = 1, kKW2, kKW3, kKW4, kKW5, kKW6, kKW7, kKW8, kKW9
    };
    enum UserInputControls {
        kGovernedByOrthoMode = 0x0001,
        kNullResponseAccepted = 0x0002,
        kDontEchoCancelForCtrlC = 0x0004,
        kDontUpdateLastPoint = 0x0008,
        kNoDwgLimitsChecking = 0x0010,
        kNoZeroResponseAccepted = 0x0020,
        kNoNegativeResponseAccepted = 0x0040,
        kAccept3dCoordinates = 0x0080,
        kAcceptMouseUpAsPoint = 0x0100,
        kAnyBlankTerminatesInput = 0x0200,
        kInitialBlankTerminatesInput = 0x0400,
        kAcceptOtherInputString = 0x0800
    };
    enum { kMaxStringLength = 2049 };

    AcEdJig() = default;
    virtual ~AcEdJig() = default;

    DragStatus drag();
    virtual DragStatus sampler() { return kNormal; }
    virtual AcTypes::Boolean update() { return AcTypes::kTrue; }
    virtual AcDbEntity* entity() const { return nullptr; }
    // Appends entity() to model space of the working database and closes it; null id on failure,
    // the entity then stays the jig's.
    AcDbObjectId append();

    const ACHAR* dispPrompt() const { return m_prompt.c_str(); }
    void setDispPrompt(const ACHAR* prompt) { m_prompt = prompt ? prompt : L""; }
    // Keywords shown to the user; typed input reaches the sampler as text either way.
    AcDb::ErrorStatus setKeywordList(const ACHAR* keywords);
    const ACHAR* keywordList() const { return m_keywords.c_str(); }
    void setUserInputControls(UserInputControls controls) { m_controls = controls; }
    UserInputControls userInputControls() const { return m_controls; }

    DragStatus acquirePoint(AcGePoint3d& point);
    DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint);
    DragStatus acquireDist(double& distance);
    DragStatus acquireDist(double& distance, const AcGePoint3d& basePoint);
    DragStatus acquireString(ACHAR (&text)[kMaxStringLength]);
    DragStatus acquireString(std::wstring& text);

private:
    enum class EventKind { kPick, kMove, kTyped, kEnter, kCancel };
    struct Event {
        EventKind kind = EventKind::kCancel;
        AcGePoint3d point;
        std::wstring text;
        int acquired = 0;  // acquire calls answered so far
    };
    void ReadEvent(const std::wstring& prompt);
    DragStatus EndStatus() const;  // kNull or kCancel for those events, else kNormal

    std::wstring m_prompt;
    std::wstring m_keywords;
    UserInputControls m_controls = static_cast<UserInputControls>(0);
    Event m_event;
    AcGePoint3d m_cursor;
};
