// Spells an expected message, written as on Linux, as the program spells it on this platform.
#pragma once

#include <cctype>
#include <regex>
#include <string>

namespace tarnholt::test {

// An expectation spelt as on Linux ("{dir}/SAVE4/savename.txt", "no
// SAVENAME.TXT in SAVE4"), spelt as the program spells it here. Windows
// ignores case and opens a slot path as the game spells it, so a path does
// too: "{dir}\Save4\savename.txt"; a slot folder named on its own is spelt
// as on disk: "SAVE4\savename.txt", "... in SAVE4". In a JSON text the
// backslash comes escaped.
inline std::string PlatformSpelling(std::string text, bool json = false) {
#ifdef _WIN32
    const std::string sep = json ? "\\\\" : "\\";
    const std::regex slotFile(R"(save(\d)/(savename\.txt|savetree\.dat))", std::regex::icase);
    std::string out;
    std::smatch m;
    while (std::regex_search(text, m, slotFile)) {
        const bool name = std::tolower(static_cast<unsigned char>(m[2].str()[4])) == 'n';
        const std::string before = m.prefix().str();
        const bool inPath = before.ends_with("{dir}/");
        out += before + (inPath ? "Save" + m[1].str() : m.str(0).substr(0, 5)) + sep +
               (name ? "savename.txt" : "Savetree.dat");
        text = m.suffix().str();
    }
    text = out + text;
    for (std::size_t at; (at = text.find("{dir}/")) != std::string::npos;) text.replace(at + 5, 1, sep);
#else
    (void)json;
#endif
    return text;
}

}  // namespace tarnholt::test
