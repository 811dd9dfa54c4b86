/*
 * Turns a text picture into one flat cell array plus row offsets, and works out the angle of its
 * first column. The line views point into the caller's text but are read only during Parse, so the
 * text need not outlive the call.
 */
#include "game/bullets/shots/SalvixPaintData.h"

void SalvixPaintData::Parse(std::string_view text) {
    m_lines.clear();
    std::size_t from = 0;
    // Runs one step past the end so that a last line without a line break is still taken.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
        if (i > from) m_lines.push_back(text.substr(from, i - from));
        from = i + 1;
    }
    m_cells.clear();
    m_rowStart.clear();
    // The leading 0 gives one offset more than there are rows, which lets width subtract
    // neighbours.
    m_rowStart.push_back(0);
    for (auto it = m_lines.rbegin(); it != m_lines.rend(); ++it) {
        if (it->front() == '#') continue;
        for (char c : *it) m_cells.push_back(c == '*' ? 1 : 0);
        m_rowStart.push_back(m_cells.size());
    }
}

float SalvixPaintData::StartAngle(float centre, float betweenAngle) const {
    if (rowCount() == 0) return centre;
    const std::size_t n = width(0);
    const float b = betweenAngle;
    // With betweenAngle 3, width 5 starts at centre - 6 and width 4 at centre - 7.5.
    if (n % 2 != 0) return centre - b * static_cast<float>(n / 2);
    return centre - (b * static_cast<float>(n) / 2.0f + b / 2.0f);
}
