/*
 * Picks a translation by turning each preferred language into a list of names, from the most
 * particular to the least, and asking Has about each in turn. The first name accepted wins, so the
 * player's order counts before how exact a match is.
 */
#include "texts/languagechoice.h"

#include <vector>

namespace {

char Lower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }
char Upper(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; }

// A script subtag is four letters: "Hans" in "zh-Hans-CN".
bool IsScript(const std::string &Subtag) { return Subtag.size() == 4; }

// The subtags of Entry, each in the case the translations' names use. A POSIX
// locale's ".UTF-8" and "@euro" say nothing about the language.
std::vector<std::string> Subtags(std::string_view Entry) {
    Entry = Entry.substr(0, Entry.find_first_of(".@"));
    // Starts with one empty part, so the result is never empty and the caller may read front()
    // even for an empty entry.
    std::vector<std::string> Parts(1);
    for (const char C : Entry) {
        if (C == '-' || C == '_')
            Parts.emplace_back();
        else
            Parts.back() += C;
    }
    // "PT-br" becomes "pt", "BR" and "ZH_hANS_cn" becomes "zh", "Hans", "CN". Digits pass through
    // unchanged.
    for (std::size_t Index = 0; Index < Parts.size(); ++Index) {
        std::string &Part = Parts[Index];
        for (std::size_t At = 0; At < Part.size(); ++At)
            Part[At] = Index == 0       ? Lower(Part[At])
                       : IsScript(Part) ? (At == 0 ? Upper(Part[At]) : Lower(Part[At]))
                                        : Upper(Part[At]);
    }
    return Parts;
}

std::string Joined(const std::vector<std::string> &Parts, std::size_t Count) {
    std::string Name;
    for (std::size_t Index = 0; Index < Count; ++Index)
        Name += (Index ? "_" : "") + Parts[Index];
    return Name;
}

} // namespace

std::string ChosenLanguage(std::span<const std::string> UiLanguages,
                           const std::function<bool(std::string_view)> &Has) {
    for (const std::string &Entry : UiLanguages) {
        const std::vector<std::string> Parts = Subtags(Entry);
        // Also passes over an entry such as ".UTF-8", of which nothing is left once the encoding
        // is cut.
        if (Parts.front().empty())
            continue;
        if (Parts.front() == "en")
            return {};
        std::vector<std::string> Candidates{Joined(Parts, Parts.size())};
        // "zh-Hans-CN" gives zh_Hans_CN, zh_CN, zh_Hans, zh, in that order.
        if (Parts.size() >= 3 && IsScript(Parts[1]))
            Candidates.push_back(Parts[0] + "_" + Parts[2]);
        // Count is unsigned, and the loop ends when it reaches 0, before it could wrap. A lone
        // language starts at 0 and adds nothing.
        for (std::size_t Count = Parts.size() - 1; Count >= 1; --Count)
            Candidates.push_back(Joined(Parts, Count));
        for (const std::string &Name : Candidates)
            if (Has(Name))
                return Name;
    }
    return {};
}
