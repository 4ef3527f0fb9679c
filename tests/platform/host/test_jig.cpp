// A jig driven by scripted events: picks, moves, typed text, Enter, cancel and the end of input.
#include <functional>

#include "host/AcDbDatabase.h"
#include "host/AcDbLine.h"
#include "host/AcEdJig.h"
#include "test_input_support.h"

namespace {

// Records what the drag hands the sampler; its answer comes from a function of the caller's.
class RecordingJig : public AcEdJig {
public:
    // The line belongs to the jig until an append succeeds.
    RecordingJig() : m_line(new AcDbLine({0, 0, 0}, {1, 0, 0})) {}
    ~RecordingJig() override {
        // A null id means the line was never appended or the append failed, so it is still the
        // jig's to delete. After a successful append the database owns it, and deleting it here
        // would free it twice.
        if (m_appended.isNull()) delete m_line;
    }

    // Both acquire calls look at the same event, which lets a test see how one input arrives as a
    // point and as text. Without an answer function the point's status decides how the drag goes
    // on.
    DragStatus sampler() override {
        ++samples;
        pointStatus = acquirePoint(point);
        textStatus = acquireString(text);
        return answer ? answer(*this) : pointStatus;
    }
    AcTypes::Boolean update() override {
        ++updates;
        m_line->setEndPoint(point);
        return AcTypes::kTrue;
    }
    AcDbEntity* entity() const override { return m_line; }
    // The id is kept because the destructor decides by it who owns the line.
    AcDbObjectId Append() { return m_appended = append(); }

    std::function<DragStatus(RecordingJig&)> answer;
    int samples = 0, updates = 0;
    AcGePoint3d point;
    std::wstring text;
    DragStatus pointStatus = kNormal, textStatus = kNormal;

private:
    AcDbLine* m_line;
    AcDbObjectId m_appended;
};

using Jig = ScriptedInput;

TEST_F(Jig, PickEndsTheDragAfterSamplerAndUpdate) {
    Script({L"10,5"});
    RecordingJig jig;
    jig.setDispPrompt(L"\nEnd point: ");
    EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
    EXPECT_EQ(jig.point, AcGePoint3d(10, 5, 0));
    EXPECT_EQ(jig.text, L"") << "a later acquire of a pick answers an empty text";
    EXPECT_EQ(jig.samples, 1);
    EXPECT_EQ(jig.updates, 1);
    EXPECT_NE(Log().find(L"\nEnd point: 10,5"), std::wstring::npos);
}

TEST_F(Jig, MovesGoOnWhateverTheSamplerAnswers) {
    // A leading "~" makes a cursor move, which is sampled but does not end the drag even when the
    // sampler answers kNormal. The plain point 6,0 is the pick that ends it.
    Script({L"~3,0", L"~4,0", L"6,0"});
    RecordingJig jig;
    // The second of three samples answers kNoChange, so only the first and the third lead to an
    // update.
    jig.answer = [](RecordingJig& j) { return j.samples == 2 ? AcEdJig::kNoChange : AcEdJig::kNormal; };
    EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
    EXPECT_EQ(jig.samples, 3);
    EXPECT_EQ(jig.updates, 2) << "no update after a no-change answer";
    EXPECT_EQ(jig.point, AcGePoint3d(6, 0, 0));
}

TEST_F(Jig, TypedNumberNudgesTheCursorAndArrivesAsText) {
    Script({L"~100,0", L"2000"});
    RecordingJig jig;
    EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
    EXPECT_EQ(jig.text, L"2000");
    // The nudge is ten times the point tolerance: too small to matter as a distance, but large
    // enough for isEqualTo to see a moved cursor. A sampler that skips unmoved points therefore
    // still gets to the typed text.
    const double nudge = 10.0 * AcGeContext::gTol.equalPoint();
    EXPECT_DOUBLE_EQ(jig.point.x, 100.0 + nudge);
    EXPECT_FALSE(jig.point.isEqualTo({100, 0, 0})) << "an unmoved-cursor test must not swallow typed input";
}

TEST_F(Jig, OtherInputFromTheSamplerWaitsForTheNextLine) {
    Script({L"9999", L"20"});
    RecordingJig jig;
    jig.setDispPrompt(L"\nLength: ");
    // Answering kOther refuses the text without ending the drag, so 9999 costs one sample and 20
    // the second.
    jig.answer = [](RecordingJig& j) { return j.text == L"9999" ? AcEdJig::kOther : AcEdJig::kNormal; };
    EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
    EXPECT_EQ(jig.samples, 2);
    EXPECT_EQ(jig.text, L"20");
    EXPECT_NE(Log().find(L"9999\nLength: 20"), std::wstring::npos) << "the prompt comes again";
}

TEST_F(Jig, EnterCancelAndEndOfInputEndTheDrag) {
    struct Case {
        std::vector<std::wstring> lines;
        AcEdJig::DragStatus status;
        int updates;
    };
    // In the first and last case the one update comes from the move to 1,1. Running out of lines
    // counts as cancel, so a script that is too short cannot leave the drag waiting.
    const Case cases[] = {{{L"~1,1", L""}, AcEdJig::kNull, 1}, {{L"^C"}, AcEdJig::kCancel, 0},
                          {{L"~1,1"}, AcEdJig::kCancel, 1}};
    for (const Case& c : cases) {
        Script(c.lines);
        // A new jig for each case, so the counters start from zero.
        RecordingJig jig;
        EXPECT_EQ(jig.drag(), c.status);
        EXPECT_EQ(jig.pointStatus, c.status) << "acquire answers the same";
        EXPECT_EQ(jig.updates, c.updates) << "no update for Enter and cancel";
    }
}

TEST_F(Jig, AcquireDistTakesTypedNumbersOrThePickDistance) {
    // Measures from the origin. The distance starts at -1, a value that none of the inputs below
    // would give.
    struct DistJig : AcEdJig {
        DragStatus sampler() override { return status = acquireDist(distance, AcGePoint3d(0, 0, 0)); }
        double distance = -1;
        DragStatus status = kNormal;
    };
    // A pick gives its distance from the base point: the root of 9 + 16 is 5.
    Script({L"3,4"});
    DistJig pick;
    EXPECT_EQ(pick.drag(), AcEdJig::kNormal);
    EXPECT_DOUBLE_EQ(pick.distance, 5.0);
    Script({L"12.5"});
    DistJig typed;
    EXPECT_EQ(typed.drag(), AcEdJig::kNormal);
    EXPECT_DOUBLE_EQ(typed.distance, 12.5);
    // The text "abc" does not end the drag; the next line is read and gives 1.
    Script({L"abc", L"1"});
    DistJig wrong;
    EXPECT_EQ(wrong.drag(), AcEdJig::kNormal);
    EXPECT_DOUBLE_EQ(wrong.distance, 1.0) << "text that is no number answers other input";
}

TEST_F(Jig, AppendPutsTheEntityInTheDrawingOrLeavesItWithTheJig) {
    {
        // The block ends the jig's life after a successful append, and its destructor then leaves
        // the line to the drawing.
        RecordingJig jig;
        const AcDbObjectId id = jig.Append();
        ASSERT_FALSE(id.isNull());
        EXPECT_EQ(Db().modelSpace().back(), id);
    }
    // The count of 1 makes the very next append fail. The jig gets a null id, keeps its line and
    // deletes it itself.
    cvhost::FailNthAppend(1);
    RecordingJig failing;
    EXPECT_TRUE(failing.Append().isNull());
    EXPECT_FALSE(failing.entity()->isDatabaseResident());
    // Fault settings live in the host and not in the jig, so they are cleared before the next
    // test.
    cvhost::ClearFaults();
}

}  // namespace
