/*
 * Splits each preferred language into subtags and tries translation names built from them, from
 * the fullest down to the bare language. The first name that Has accepts wins; a later entry gets
 * its turn only when every name of the one before it has failed.
 */
#include "languagechoice.h"

#include <vector>

namespace {

// The last part is pushed after the loop, so the result always has at least one part, which
// front() and size() - 1 in ChosenLanguage rely on. An empty entry gives one empty part.
std::vector<std::string> Subtags(std::string_view Entry) {
    std::vector<std::string> Parts;
    std::string Part;
    for (const char C : Entry) {
        if (C == '-' || C == '_') {
            Parts.push_back(Part);
            Part.clear();
        } else {
            Part += C;
        }
    }
    Parts.push_back(Part);
    return Parts;
}

std::string Joined(const std::vector<std::string> &Parts, std::size_t Count) {
    std::string Name;
    for (std::size_t Index = 0; Index < Count; ++Index)
        Name += (Index ? "_" : "") + Parts[Index];
    return Name;
}

bool IsEnglish(const std::string &Language) {
    return Language.size() == 2 && (Language[0] | 0x20) == 'e' && (Language[1] | 0x20) == 'n';
}

// A script subtag is four letters: "Hans" in "zh-Hans-CN".
bool IsScript(const std::string &Subtag) { return Subtag.size() == 4; }

} // namespace

std::string ChosenLanguage(std::span<const std::string> UiLanguages,
                           const std::function<bool(std::string_view)> &Has) {
    for (const std::string &Entry : UiLanguages) {
        const std::vector<std::string> Parts = Subtags(Entry);
        if (Parts.front().empty())
            continue;
        // English is the source: it needs no translation and ends the search.
        if (IsEnglish(Parts.front()))
            return {};
        // "zh-Hans-CN" tries zh_Hans_CN, zh_CN, zh_Hans and zh, in that order.
        std::vector<std::string> Candidates{Joined(Parts, Parts.size())};
        if (Parts.size() >= 3 && IsScript(Parts[1]))
            Candidates.push_back(Parts[0] + "_" + Parts[2]);
        for (std::size_t Count = Parts.size() - 1; Count >= 1; --Count)
            Candidates.push_back(Joined(Parts, Count));
        for (const std::string &Name : Candidates)
            if (Has(Name))
                return Name;
    }
    return {};
}
