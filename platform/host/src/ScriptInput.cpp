// Dialog and message-box answers kept from the input until a dialog or a box asks for them.
#include "host/ScriptInput.h"

#include <deque>
#include <map>
#include <utility>

namespace cvhost {
namespace {

struct KeptAnswers {
    std::map<int, std::deque<std::wstring>> dialogLines;
    std::deque<std::wstring> messageBoxAnswers;
    std::map<int, ModelessHandler> modeless;
};

KeptAnswers& Kept() {
    static KeptAnswers kept;
    return kept;
}

}  // namespace

void KeepDialogLine(int id, const std::wstring& rest) { Kept().dialogLines[id].push_back(rest); }

bool TakeDialogLine(int id, std::wstring& rest) {
    auto found = Kept().dialogLines.find(id);
    if (found == Kept().dialogLines.end() || found->second.empty()) return false;
    rest = std::move(found->second.front());
    found->second.pop_front();
    return true;
}

void KeepMessageBoxAnswer(const std::wstring& answer) { Kept().messageBoxAnswers.push_back(answer); }

bool TakeMessageBoxAnswer(std::wstring& answer) {
    auto& answers = Kept().messageBoxAnswers;
    if (answers.empty()) return false;
    answer = std::move(answers.front());
    answers.pop_front();
    return true;
}

void SetModelessHandler(int id, ModelessHandler handler) {
    if (handler)
        Kept().modeless[id] = std::move(handler);
    else
        Kept().modeless.erase(id);
}

bool DispatchToModeless(int id, const std::wstring& rest) {
    auto found = Kept().modeless.find(id);
    if (found == Kept().modeless.end()) return false;
    // A copy, so a handler that closes its dialog (and removes itself) stays alive while it runs.
    ModelessHandler handler = found->second;
    return handler(rest);
}

void ClearKeptAnswers() {
    Kept().dialogLines.clear();
    Kept().messageBoxAnswers.clear();
}

}  // namespace cvhost
