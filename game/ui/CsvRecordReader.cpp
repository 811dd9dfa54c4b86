#include "game/ui/CsvRecordReader.h"

namespace {

void ExpandLineBreaks(std::string& s) {
    std::size_t at = s.find("\\n");
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(s.size());
    std::size_t from = 0;
    for (; at != std::string::npos; at = s.find("\\n", from)) {
        out.append(s, from, at - from);
        out.push_back('\n');
        from = at + 2;
    }
    out.append(s, from, std::string::npos);
    s.swap(out);
}

std::string Unquote(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        out.push_back(s[i]);
        if (s[i] == '"' && i + 1 < s.size() && s[i + 1] == '"') ++i;
    }
    return out;
}

}  // namespace

CsvRecordReader::CsvRecordReader(std::string_view bytes) : bytes_(bytes) {}

void CsvRecordReader::Advance(std::size_t to) {
    // A line ends at LF, or at a CR that no LF follows.
    for (; pos_ < to; ++pos_) {
        char c = bytes_[pos_];
        if (c == '\n' || (c == '\r' && (pos_ + 1 >= bytes_.size() || bytes_[pos_ + 1] != '\n'))) ++line_;
    }
}

bool CsvRecordReader::ReadLine(bool skipEmpty, std::string& out) {
    if (skipEmpty) {
        std::size_t p = pos_;
        while (p < bytes_.size() && static_cast<unsigned char>(bytes_[p]) < 32) ++p;
        Advance(p);
    }
    if (pos_ >= bytes_.size()) return false;
    lastLineStart_ = line_;
    std::size_t end = pos_;
    while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
    out.assign(bytes_.substr(pos_, end - pos_));
    // Stand after the single CR or LF that ended the line.
    Advance(end < bytes_.size() ? end + 1 : end);
    return true;
}

const std::vector<std::string>* CsvRecordReader::ReadRecord() {
    std::string& line = lineBuf_;
    quoteLine_ = 0;
    quoteLines_ = 0;
    quoteOpenAtEnd_ = false;
    if (!ReadLine(true, line)) return nullptr;
    recordLine_ = lastLineStart_;
    ExpandLineBreaks(line);
    cells_.clear();
    std::size_t start = 0;
    bool inQuotes = false;
    std::size_t i = 0;
    int segmentLine = recordLine_;  // the line of the text being scanned
    int openedOn = 0;
    // Keeps the quoted cell that took the most lines, for runaway warnings.
    auto closeQuote = [&](int endLine) {
        const int lines = endLine - openedOn + 1;
        if (lines > quoteLines_) {
            quoteLine_ = openedOn;
            quoteLines_ = lines;
        }
    };
    for (;;) {
        for (; i < line.size(); ++i) {
            char ch = line[i];
            if (ch == ',') {
                if (!inQuotes) {
                    cells_.emplace_back(line, start, i - start);
                    start = i + 1;
                }
            } else if (ch == '"') {
                if (!inQuotes) {
                    // Text before the quote in the same cell is dropped.
                    inQuotes = true;
                    openedOn = segmentLine;
                    start = i + 1;
                } else if (i + 1 >= line.size()) {
                    closeQuote(segmentLine);
                    cells_.push_back(Unquote(std::string_view(line).substr(start, i - start)));
                    return &cells_;
                } else if (line[i + 1] == '"') {
                    ++i;  // a doubled quote is text
                } else {
                    closeQuote(segmentLine);
                    cells_.push_back(Unquote(std::string_view(line).substr(start, i - start)));
                    inQuotes = false;
                    if (line[i + 1] == ',') {
                        ++i;
                        start = i + 1;
                    }
                    // Otherwise the next cell starts again at the quoted text.
                }
            }
        }
        if (!inQuotes) break;
        // A quoted cell goes on on the next line.
        if (!ReadLine(false, nextBuf_)) {
            closeQuote(segmentLine);
            quoteLine_ = openedOn;
            quoteLines_ = segmentLine - openedOn + 1;
            quoteOpenAtEnd_ = true;
            return nullptr;
        }
        segmentLine = lastLineStart_;
        ExpandLineBreaks(nextBuf_);
        line.push_back('\n');
        line += nextBuf_;
    }
    if (start < line.size()) cells_.emplace_back(line, start, line.size() - start);
    return &cells_;
}
