#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Reads the records of the text table: records end at CR or LF, cells are
// split at commas, a cell may be quoted (a doubled quote inside stands for
// one) and then may span lines. Backslash-n in a line becomes a line break.
// Nothing is trimmed. The cell list is reused, so a record's cells are valid
// until the next read.
class CsvRecordReader {
  public:
    explicit CsvRecordReader(std::string_view bytes);

    // The next record's cells; nullptr at the end of the data, or when a
    // quoted cell is still open at the end (that record is lost).
    const std::vector<std::string>* ReadRecord();
    // The 1-based line on which the record last read started.
    int recordLine() const { return recordLine_; }
    // The quoted cell of the record last read (or lost at the end) that
    // took the most lines: the line its quote opened on and how many lines
    // it took (0 and 0 when the record had none); open at the end of the data
    // when the read returned nullptr for it.
    int quoteLine() const { return quoteLine_; }
    int quoteLines() const { return quoteLines_; }
    bool quoteOpenAtEnd() const { return quoteOpenAtEnd_; }
    bool canRead() const { return pos_ < bytes_.size(); }

  private:
    // A line up to the next CR or LF; with skipEmpty, control bytes before it
    // are passed over first. False at the end of the data.
    bool ReadLine(bool skipEmpty, std::string& out);
    void Advance(std::size_t to);

    std::string_view bytes_;
    std::size_t pos_ = 0;
    int line_ = 1;  // line of pos_
    int recordLine_ = 0;
    int lastLineStart_ = 0;
    int quoteLine_ = 0;
    int quoteLines_ = 0;
    bool quoteOpenAtEnd_ = false;
    std::vector<std::string> cells_;
    std::string lineBuf_;
    std::string nextBuf_;
};
