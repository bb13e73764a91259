// Writes the translations of Qt Linguist files (.ts) as a C++ table, for the
// parts of the program that do without Qt (dornavo-calc): the .ts files stay
// the one source of every translation.
//
//   ts-to-table OUTPUT.cpp es=dornavo_es.ts en=dornavo_en.ts
//
// Only what lupdate writes is read: <context>, <name>, <message>, <source>,
// <translation>, with XML's five named entities and numeric references.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

void AppendUtf8(std::string& out, unsigned long code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool Unescape(const std::string& text, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const std::size_t end = text.find(';', i);
        if (end == std::string::npos) {
            return false;
        }
        const std::string entity = text.substr(i + 1, end - i - 1);
        static const std::map<std::string, char> named = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        if (const auto it = named.find(entity); it != named.end()) {
            out += it->second;
        } else if (entity.size() > 1 && entity[0] == '#') {
            const bool hex = entity[1] == 'x' || entity[1] == 'X';
            const std::string digits = entity.substr(hex ? 2 : 1);
            char* stop = nullptr;
            const unsigned long code = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
            if (digits.empty() || *stop != '\0' || code == 0 || code > 0x10FFFF) {
                return false;
            }
            AppendUtf8(out, code);
        } else {
            return false;
        }
        i = end;
    }
    return true;
}

// The text between <tag ...> and </tag> from position pos, or false.
bool Element(const std::string& xml, const std::string& tag, std::size_t& pos, std::size_t limit,
             std::string& attributes, std::string& body)
{
    const std::size_t open = xml.find("<" + tag, pos);
    if (open == std::string::npos || open >= limit) {
        return false;
    }
    const std::size_t close = xml.find('>', open);
    if (close == std::string::npos) {
        return false;
    }
    attributes = xml.substr(open + 1 + tag.size(), close - open - 1 - tag.size());
    if (!attributes.empty() && attributes.back() == '/') {
        body.clear();
        pos = close + 1;
        return true;
    }
    const std::size_t end = xml.find("</" + tag + ">", close);
    if (end == std::string::npos) {
        return false;
    }
    body = xml.substr(close + 1, end - close - 1);
    pos = end + tag.size() + 3;
    return true;
}

using Key = std::pair<std::string, std::string>; // context, source

bool ReadTs(const std::string& path, std::map<Key, std::string>& table)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot be read\n";
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string xml = buffer.str();
    std::size_t pos = 0;
    std::string attributes;
    std::string contextXml;
    while (Element(xml, "context", pos, xml.size(), attributes, contextXml)) {
        std::size_t at = 0;
        std::string name;
        std::string context;
        if (!Element(contextXml, "name", at, contextXml.size(), attributes, name) || !Unescape(name, context)) {
            std::cerr << path << ": a context without a name\n";
            return false;
        }
        std::string messageXml;
        while (Element(contextXml, "message", at, contextXml.size(), attributes, messageXml)) {
            std::size_t m = 0;
            std::string sourceXml;
            std::string translationAttributes;
            std::string translationXml;
            std::string source;
            std::string translation;
            if (!Element(messageXml, "source", m, messageXml.size(), attributes, sourceXml) ||
                !Element(messageXml, "translation", m, messageXml.size(), translationAttributes, translationXml) ||
                !Unescape(sourceXml, source) || !Unescape(translationXml, translation)) {
                std::cerr << path << ": a message of " << context << " cannot be read\n";
                return false;
            }
            // Unfinished and vanished entries are not translations (the
            // completeness check of the test suite reports them).
            if (translationAttributes.find("type=") != std::string::npos || translation.empty()) {
                continue;
            }
            table[{context, source}] = translation;
        }
    }
    return true;
}

std::string CppString(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            // Octal escapes: a following digit cannot extend them past three.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: ts-to-table OUTPUT.cpp LANG=FILE.ts ...\n";
        return 2;
    }
    std::map<Key, std::map<std::string, std::string>> merged;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos) {
            std::cerr << "ts-to-table: LANG=FILE.ts expected, not " << argument << "\n";
            return 2;
        }
        const std::string language = argument.substr(0, equals);
        std::map<Key, std::string> table;
        if (!ReadTs(argument.substr(equals + 1), table)) {
            return 1;
        }
        for (auto& [key, text] : table) {
            merged[key][language] = text;
        }
    }
    std::ostringstream out;
    out << "// Written by ts-to-table from the translations/*.ts files: do not edit.\n"
           "#include \"translations/TranslationTable.h\"\n\n"
           "namespace dornavo::translations {\n\n"
           "const TranslationEntry kTranslations[] = {\n";
    for (const auto& [key, texts] : merged) {
        out << "    {" << CppString(key.first) << ", " << CppString(key.second);
        for (const std::string& language : {std::string("es"), std::string("en")}) {
            const auto it = texts.find(language);
            out << ", " << (it == texts.end() ? std::string("nullptr") : CppString(it->second));
        }
        out << "},\n";
    }
    out << "};\n\nconst std::size_t kTranslationCount = sizeof kTranslations / sizeof kTranslations[0];\n\n"
           "} // namespace dornavo::translations\n";
    std::ofstream file(argv[1], std::ios::binary);
    file << out.str();
    return file ? 0 : 1;
}
