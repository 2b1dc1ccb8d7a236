#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax {

// Names numbered in the order they were added, found with their case folded by `Fold`. The
// config model looks up a key or alias name for almost every line it reads: a lookup folds
// the name as it hashes it, without a copy, and mostly compares one entry. Open addressing in
// a table of a power of two entries, never more than half full.
template <char (*Fold)(char)> class FoldedNameIndex {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // The number of the name, or npos.
    std::size_t find(std::string_view name) const {
        if (m_table.empty()) {
            return npos;
        }
        const std::size_t mask = m_table.size() - 1;
        for (std::size_t i = hash(name) & mask;; i = (i + 1) & mask) {
            const std::uint32_t entry = m_table[i];
            if (entry == kEmpty) {
                return npos;
            }
            if (equalsFolded(m_names[entry], name)) {
                return entry;
            }
        }
    }

    // Adds a name that find() does not know and returns its number.
    std::size_t add(std::string_view name) {
        if (2 * (m_names.size() + 1) > m_table.size()) {
            rehash(m_table.empty() ? 64 : 2 * m_table.size());
        }
        std::string& folded = m_names.emplace_back(name);
        for (char& c : folded) {
            c = Fold(c);
        }
        place(m_names.size() - 1);
        return m_names.size() - 1;
    }

    // The name of a number, folded.
    const std::string& name(std::size_t number) const { return m_names[number]; }
    std::size_t size() const { return m_names.size(); }

private:
    static constexpr std::uint32_t kEmpty = 0xffffffffu;

    // FNV-1a over the bytes with bit 5 set, which both cases of a letter share: the same for
    // every case of a name, whatever `Fold` folds to, without a branch per byte.
    static std::size_t hash(std::string_view name) {
        std::uint64_t h = 14695981039346656037ull;
        for (const char c : name) {
            h = (h ^ (static_cast<unsigned char>(c) | 0x20u)) * 1099511628211ull;
        }
        return static_cast<std::size_t>(h);
    }

    static bool equalsFolded(const std::string& folded, std::string_view name) {
        if (folded.size() != name.size()) {
            return false;
        }
        // Names are mostly written in the case they fold to.
        if (folded == name) {
            return true;
        }
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (folded[i] != Fold(name[i])) {
                return false;
            }
        }
        return true;
    }

    void place(std::size_t number) {
        const std::size_t mask = m_table.size() - 1;
        std::size_t i = hash(m_names[number]) & mask;
        while (m_table[i] != kEmpty) {
            i = (i + 1) & mask;
        }
        m_table[i] = static_cast<std::uint32_t>(number);
    }

    void rehash(std::size_t entries) {
        m_table.assign(entries, kEmpty);
        for (std::size_t number = 0; number < m_names.size(); ++number) {
            place(number);
        }
    }

    std::vector<std::string> m_names;   // folded, by number
    std::vector<std::uint32_t> m_table; // numbers of names, kEmpty where none
};

} // namespace velmorax
