// A table of texts indexed like a two-dimensional array of strings (table[row][column]) whose
// rows are made the first time they are written. An array of std::string constructs every text
// when the program starts, and so writes every page of it: a large table that a run may never
// fill (the parts box has room for 38,577 texts, 1.2 MB) would be resident before the first
// window. A row not made yet takes no memory; once made it stays until Clear.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace basic {

template <int Rows, int Columns>
class Text_Table {
public:
    static constexpr int Row_Count = Rows;
    static constexpr int Column_Count = Columns;

    constexpr Text_Table() = default;
    Text_Table(const Text_Table&) = delete;
    Text_Table& operator=(const Text_Table&) = delete;

    // The Columns texts of `row` (0 .. Rows - 1), made empty when first reached.
    std::string* operator[](int row) {
        std::unique_ptr<std::string[]>& texts = rows_[static_cast<std::size_t>(row)];
        if (!texts) texts = std::make_unique<std::string[]>(Columns);
        return texts.get();
    }
    // The same texts for reading: a row not made yet reads as empty texts and stays unmade, so
    // threads that only read the table never make a row under each other.
    const std::string* operator[](int row) const {
        const std::unique_ptr<std::string[]>& texts = rows_[static_cast<std::size_t>(row)];
        return texts ? texts.get() : Empty_Row();
    }

    // Whether `row` holds memory of its own.
    bool Made(int row) const { return rows_[static_cast<std::size_t>(row)] != nullptr; }

    // Every text empty again, and the rows' memory given back.
    void Clear() {
        for (std::unique_ptr<std::string[]>& texts : rows_) texts.reset();
    }

private:
    static const std::string* Empty_Row() {
        static const std::string empty[Columns];
        return empty;
    }

    std::unique_ptr<std::string[]> rows_[Rows];
};

}  // namespace basic
