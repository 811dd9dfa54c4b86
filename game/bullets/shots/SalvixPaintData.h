#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// A text picture as rows of cells, the text's last row first: a '*' is a
// bullet, any other character an empty column. Lines split at "\n", "\r"
// and "\r\n"; blank lines and lines starting with '#' give no row. Parsing
// again reuses the room of the last parse.
class SalvixPaintData {
  public:
    // The three line separators of a picture.
    static constexpr std::string_view SPLIT_VAL[3] = {"\n", "\r", "\r\n"};

    // Replaces the rows with those of text.
    void Parse(std::string_view text);
    std::size_t rowCount() const { return m_rowStart.empty() ? 0 : m_rowStart.size() - 1; }
    std::size_t width(std::size_t row) const { return m_rowStart[row + 1] - m_rowStart[row]; }
    bool marked(std::size_t row, std::size_t column) const { return m_cells[m_rowStart[row] + column] != 0; }
    // The first angle of every row: columns m_betweenAngle apart around
    // centre by the width of the first row fired (odd: the middle column on
    // the centre; even: one more half step to the low side).
    float StartAngle(float centre, float betweenAngle) const;

  private:
    std::vector<std::uint8_t> m_cells;
    std::vector<std::size_t> m_rowStart;  // row r is cells [r, r + 1)
    std::vector<std::string_view> m_lines;
};
