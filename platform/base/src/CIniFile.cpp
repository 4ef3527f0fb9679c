/*
 * Loads an INI file once into a map of sections and keys held as UTF-8 text, answers text and
 * number reads from it, and writes it back on request. Reads and sets touch memory alone, so a
 * changed value reaches the disk only through WriteFile. The getters share one lookup and fall
 * back to the caller's default.
 */
#include "base/CIniFile.h"

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace QdFile {

namespace {

template <typename Number>
bool ParseNumber(std::string text, Number& out) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // from_chars takes no leading plus, so "+12" is cut to "12" first.
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The number must use up the whole text: "12mm" stops at the m, and "12.5" read as an int
    // stops at the point, so both are refused.
    return ec == std::errc() && ptr == end;
}

}  // namespace

CIniFile::CIniFile(const CString& path) : m_path(path) {
    std::ifstream in(std::filesystem::path(path.ToUtf8()));
    if (!in) return;
    boost::property_tree::ptree tree;
    try {
        boost::property_tree::ini_parser::read_ini(in, tree);
    } catch (const boost::property_tree::ini_parser_error& error) {
        // The map is filled only after a complete parse, so a malformed file leaves it empty and
        // just the message is kept.
        m_error = CString::FromUtf8(error.what());
        return;
    }
    for (const auto& [section, keys] : tree)
        for (const auto& [key, value] : keys) m_sections[section][key] = value.data();
}

const std::string* CIniFile::Find(const CString& section, const CString& key) const {
    const auto s = m_sections.find(section.ToUtf8());
    if (s == m_sections.end()) return nullptr;
    const auto k = s->second.find(key.ToUtf8());
    return k == s->second.end() ? nullptr : &k->second;
}

CString CIniFile::GetValue(const CString& section, const CString& key, const CString& def) const {
    const std::string* value = Find(section, key);
    return value ? CString::FromUtf8(*value) : def;
}

int CIniFile::GetValueI(const CString& section, const CString& key, int def) const {
    const std::string* value = Find(section, key);
    int number = 0;
    return value && ParseNumber(*value, number) ? number : def;
}

double CIniFile::GetValueF(const CString& section, const CString& key, double def) const {
    const std::string* value = Find(section, key);
    double number = 0;
    return value && ParseNumber(*value, number) ? number : def;
}

void CIniFile::SetValue(const CString& section, const CString& key, const CString& value) {
    m_sections[section.ToUtf8()][key.ToUtf8()] = value.ToUtf8();
}

void CIniFile::SetValueI(const CString& section, const CString& key, int value) {
    m_sections[section.ToUtf8()][key.ToUtf8()] = std::to_string(value);
}

bool CIniFile::WriteFile() const {
    boost::property_tree::ptree tree;
    for (const auto& [section, keys] : m_sections) {
        // Nodes are appended with push_back because put would take a dot in a name as a path
        // separator and split the name.
        boost::property_tree::ptree& node =
            tree.push_back({section, boost::property_tree::ptree()})->second;
        for (const auto& [key, value] : keys) node.push_back({key, boost::property_tree::ptree(value)});
    }
    const std::filesystem::path file(m_path.ToUtf8());
    std::error_code ec;
    // A failure here is not checked through ec; it shows when the file below cannot be opened.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::trunc);
    if (!out) return false;
    try {
        boost::property_tree::ini_parser::write_ini(out, tree);
    } catch (const boost::property_tree::ini_parser_error&) {
        return false;
    }
    // Buffered text may fail to reach the disk only now, so the stream is flushed before its state
    // is answered.
    return static_cast<bool>(out.flush());
}

}  // namespace QdFile
