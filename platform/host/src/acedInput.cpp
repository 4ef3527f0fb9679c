// The editor's prompts for points, distances, numbers, texts and keywords.
#include <cwchar>
#include <functional>

#include "acedEditorState.h"
#include "host/ScriptInputReader.h"

namespace cvhost {
namespace {

// Shared by the prompts here: the request lasts for one prompt, while the last text and last point
// stay until replaced.
struct EditorState {
    InputRequest request;
    std::wstring lastInput;
    bool hasLastInput = false;
    AcGePoint3d lastPoint;
    bool inputPending = false;
    bool acceptsAnyText = false;  // RSG_OTHER: rejected text is an answer, so no complaint
};

EditorState& State() {
    static EditorState state;
    return state;
}

// What one parser makes of a line that is neither empty, a cancel nor a keyword.
enum class Parsed { kTaken, kRejected, kCancelled };
using Parser = std::function<Parsed(const std::wstring& line)>;

// The common loop of the prompts: empty input, cancel, keywords and arbitrary text, and
// prompting again after input the parser rejects.
int Ask(const ACHAR* prompt, const Parser& parse, bool emptyIsAnswer = false) {
    // Taking the request also clears it, so a prompt started from within parse, such as the second
    // point in acedGetDist, runs without these bits and keywords.
    const InputRequest request = TakeInitGet();
    State().acceptsAnyText = (request.bits & RSG_OTHER) != 0;
    for (;;) {
        std::wstring line;
        if (ReadInputLine(prompt, line) != RTNORM) return RTCAN;
        if (line.empty() && !emptyIsAnswer) {
            // With RSG_NONULL a bare Enter brings the prompt again; otherwise the caller gets
            // RTNONE and its result stays untouched.
            if (request.bits & RSG_NONULL) continue;
            return RTNONE;
        }
        std::wstring keyword;
        // Keywords are tried before the parser, so a line that could be read both ways counts as
        // the keyword.
        if (request.keywords.Match(line, keyword)) {
            SetLastInput(keyword);
            return RTKWORD;
        }
        const Parsed parsed = parse(line);
        if (parsed == Parsed::kTaken) return RTNORM;
        if (parsed == Parsed::kCancelled) return RTCAN;
        // Under RSG_OTHER a line the parser refuses is still an answer: it is stored as typed and
        // reported like a keyword, for acedGetInput to fetch.
        if (request.bits & RSG_OTHER) {
            SetLastInput(line);
            return RTKWORD;
        }
    }
}

bool NumberAllowed(double value, int bits) {
    // Each bit bars its own case: RSG_NONEG alone lets 0 through and refuses -1, RSG_NOZERO alone
    // does the reverse.
    if ((bits & RSG_NOZERO) && value == 0.0) {
        Complain(L"\nValue must be nonzero.");
        return false;
    }
    if ((bits & RSG_NONEG) && value < 0.0) {
        Complain(L"\nValue must be positive.");
        return false;
    }
    return true;
}

void ToAds(const AcGePoint3d& p, ads_point out) {
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}

AcGePoint3d FromAds(const ads_point p) { return {p[0], p[1], p[2]}; }

int AskPoint(const ACHAR* prompt, ads_point result) {
    return Ask(prompt, [&](const std::wstring& line) {
        AcGePoint3d point;
        if (!ParsePoint(line, LastPoint(), point)) {
            Complain(L"\nPoint or option keyword required.");
            return Parsed::kRejected;
        }
        // The next "@" entry counts from this point. With the last point at 1,2,0 the line "@3,4"
        // gives 4,6,0, which then becomes the last point.
        SetLastPoint(point);
        ToAds(point, result);
        return Parsed::kTaken;
    });
}

}  // namespace

InputRequest TakeInitGet() {
    InputRequest request = State().request;
    State().request = {};
    return request;
}

void SetLastInput(const std::wstring& text) {
    State().lastInput = text;
    State().hasLastInput = true;
}

int ReadInputLine(const ACHAR* prompt, std::wstring& line) {
    // A null prompt is replaced by an empty text, as a std::wstring cannot be built from a null
    // pointer.
    if (!ScriptInputReader::Instance().ReadAnswer(prompt ? prompt : L"", line)) {
        WriteToLog(L"\n*Cancel* (end of input)");
        return RTCAN;
    }
    // The cancel is the two characters "^" and "C" exactly; "^c" goes on as ordinary text.
    if (line == L"^C") {
        WriteToLog(L"\n*Cancel*");
        return RTCAN;
    }
    return RTNORM;
}

void Complain(const wchar_t* message) {
    if (!State().acceptsAnyText) WriteToLog(message);
}

bool CopyToBuffer(const std::wstring& text, ACHAR* buffer, size_t bufferSize) {
    // Equal sizes fail too, because the terminating null needs a place: a buffer of 4 holds 3
    // characters.
    if (!buffer || text.size() >= bufferSize) return false;
    std::wmemcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

AcGePoint3d LastPoint() { return State().lastPoint; }
void SetLastPoint(const AcGePoint3d& point) { State().lastPoint = point; }
void SetInputPending(bool pending) { State().inputPending = pending; }

}  // namespace cvhost

using namespace cvhost;

int acedInitGet(int bits, const ACHAR* keywords) {
    // Replaces a request that no prompt has taken yet; null keywords give an empty list.
    State().request = {bits, KeywordList(keywords ? keywords : L"")};
    return RTNORM;
}

int acedGetPoint(const ads_point /*base*/, const ACHAR* prompt, ads_point result) {
    // The base is unused here: relative input counts from the last point.
    return AskPoint(prompt, result);
}

int acedGetCorner(const ads_point base, const ACHAR* prompt, ads_point result) {
    // The base must be given, but the corner is then read just as acedGetPoint reads a point.
    if (!base) return RTERROR;
    return AskPoint(prompt, result);
}

int acedGetDist(const ads_point base, const ACHAR* prompt, ads_real* result) {
    // Read before Ask, which clears the request; inside the parser the bits would already be gone.
    // acedGetInt and acedGetReal do the same.
    const int bits = State().request.bits;
    return Ask(prompt, [&](const std::wstring& line) {
        double distance = 0.0;
        AcGePoint3d point;
        // A lone number is the distance itself. A point is measured from the base, so base 0,0,0
        // and "3,4" give 5; without a base, the line is the first point and a second is asked for.
        if (ParseNumber(line, distance)) {
            if (!NumberAllowed(distance, bits)) return Parsed::kRejected;
        } else if (ParsePoint(line, LastPoint(), point)) {
            AcGePoint3d from;
            if (base) {
                from = FromAds(base);
            } else {
                ads_point second;
                // Anything but a point here, a bare Enter included, cancels the whole distance
                // prompt.
                if (AskPoint(L"\nSpecify second point: ", second) != RTNORM) return Parsed::kCancelled;
                // The first point has to move to from before point is overwritten with the second.
                from = point;
                point = FromAds(second);
            }
            distance = from.distanceTo(point);
            if (!NumberAllowed(distance, bits)) return Parsed::kRejected;
        } else {
            Complain(L"\nRequires numeric distance or two points.");
            return Parsed::kRejected;
        }
        *result = distance;
        return Parsed::kTaken;
    });
}

int acedGetInt(const ACHAR* prompt, int* result) {
    const int bits = State().request.bits;
    return Ask(prompt, [&](const std::wstring& line) {
        int value = 0;
        // ParseInteger wants the whole line, so "3.5" is refused rather than cut to 3.
        if (!ParseInteger(line, value)) {
            Complain(L"\nRequires an integer value.");
            return Parsed::kRejected;
        }
        if (!NumberAllowed(value, bits)) return Parsed::kRejected;
        *result = value;
        return Parsed::kTaken;
    });
}

int acedGetReal(const ACHAR* prompt, ads_real* result) {
    const int bits = State().request.bits;
    return Ask(prompt, [&](const std::wstring& line) {
        double value = 0.0;
        if (!ParseNumber(line, value)) {
            Complain(L"\nRequires numeric value.");
            return Parsed::kRejected;
        }
        if (!NumberAllowed(value, bits)) return Parsed::kRejected;
        *result = value;
        return Parsed::kTaken;
    });
}

int acedGetString(int /*cronly*/, const ACHAR* prompt, ACHAR* result, size_t bufferSize) {
    // Keywords and bits have no effect on text input, but the request must still be used up or it
    // would reach the next prompt.
    TakeInitGet();
    for (;;) {
        std::wstring line;
        if (ReadInputLine(prompt, line) != RTNORM) return RTCAN;
        // Enter is an answer here: it gives an empty text and RTNORM. Text too long for the buffer
        // is asked for again, not cut.
        if (CopyToBuffer(line, result, bufferSize)) return RTNORM;
        Complain(L"\nText too long.");
    }
}

int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufferSize) {
    // The parser refuses everything, so text gets out of Ask just as a keyword or, under
    // RSG_OTHER, as arbitrary input.
    int status = Ask(prompt, [&](const std::wstring&) {
        Complain(L"\nInvalid option keyword.");
        return Parsed::kRejected;
    });
    if (status == RTKWORD) {
        // Ask's RTKWORD becomes RTNORM, since a keyword is the normal result of this call; RTERROR
        // means it did not fit the buffer.
        status = CopyToBuffer(State().lastInput, result, bufferSize) ? RTNORM : RTERROR;
    } else if (status == RTNONE && result && bufferSize > 0) {
        // On Enter the buffer is emptied, so no earlier text is mistaken for the answer, and
        // RTNONE is still returned.
        result[0] = L'\0';
    }
    return status;
}

int acedGetInput(ACHAR* result, size_t bufferSize) {
    // Reading does not use the text up. Number and point answers do not replace it, so it may stem
    // from an earlier prompt.
    if (!State().hasLastInput) return RTERROR;
    return CopyToBuffer(State().lastInput, result, bufferSize) ? RTNORM : RTERROR;
}

bool acedIsInputPending() { return State().inputPending; }
