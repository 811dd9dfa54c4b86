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
    std::vector<std::string> cells_;
    std::string lineBuf_;
    std::string nextBuf_;
};
