/*
 * Checks how CSV text is split into records and cells, covering quotes, line ends, control bytes
 * and empty cells. ReadAll drains a reader into a list that each table row compares with the
 * expected records, and a separate test checks the line number reported for each record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/CsvRecordReader.h"

namespace {

using Cells = std::vector<std::string>;

// Each record is copied out, because the returned pointer refers to cells the reader holds. A null
// pointer ends the loop.
std::vector<Cells> ReadAll(std::string_view data) {
    CsvRecordReader reader(data);
    std::vector<Cells> out;
    while (const Cells* cells = reader.ReadRecord()) out.push_back(*cells);
    return out;
}

// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct Case {
    const char* name;
    std::string data;
    std::vector<Cells> records;
};

class CsvRecordReaderCases : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(CsvRecordReaderCases, SplitsRecordsAsWritten) {
    EXPECT_EQ(ReadAll(GetParam().data), GetParam().records);
}

// In the unclosed quote row, the open quote runs on to the end of the input, so the line after it
// is lost too, while the record before it is kept.
INSTANTIATE_TEST_SUITE_P(
    TrickyRecords, CsvRecordReaderCases,
    ::testing::Values(Case{"plain", "KEY,English\nStart,Go", {{"KEY", "English"}, {"Start", "Go"}}},
                      Case{"trailing_comma_gives_no_empty_cell", "k,a,\nm,b", {{"k", "a"}, {"m", "b"}}},
                      Case{"empty_cell_inside", "k,,b", {{"k", "", "b"}}},
                      Case{"quoted_comma", "k,\"a, b\",c", {{"k", "a, b", "c"}}},
                      Case{"doubled_quotes", "k,\"say \"\"hi\"\"\",c", {{"k", "say \"hi\"", "c"}}},
                      Case{"quoted_cell_ends_the_line", "k,\"a\"\nm,b", {{"k", "a"}, {"m", "b"}}},
                      Case{
                          "quote_spans_lines", "k,\"one\ntwo\",c\nm,d", {{"k", "one\ntwo", "c"}, {"m", "d"}}},
                      Case{"quote_spans_an_empty_line", "k,\"one\n\ntwo\"", {{"k", "one\n\ntwo"}}},
                      // Text after a closing quote makes a further cell from the quoted text on.
                      Case{"text_after_closing_quote", "k,\"x\"y,z", {{"k", "x", "x\"y", "z"}}},
                      Case{"text_before_opening_quote_dropped", "k,ab\"cd\"", {{"k", "cd"}}},
                      Case{"backslash_n_is_a_line_break", "k,a\\nb", {{"k", "a\nb"}}},
                      Case{"no_trimming", "k, a ,b ", {{"k", " a ", "b "}}},
                      Case{"control_bytes_before_a_record_skipped", "\x01\t\r\n\r\nk,v", {{"k", "v"}}},
                      Case{"control_byte_inside_kept", "k,a\tb", {{"k", "a\tb"}}},
                      Case{"cr_only_line_ends", "a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}},
                      Case{"utf8_kept", "k,Xác nhận,確認", {{"k", "Xác nhận", "確認"}}},
                      Case{"unclosed_quote_loses_the_record", "k,v\nm,\"never closed\nmore", {{"k", "v"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// recordLine() is read after each successful ReadRecord and belongs to that record.
TEST(CsvRecordReaderTest, ReportsTheLineARecordStartsOn) {
    CsvRecordReader reader("KEY,English\n\n\nA,\"one\ntwo\"\nB,x\r\nC,y");
    std::vector<int> lines;
    while (reader.ReadRecord()) lines.push_back(reader.recordLine());
    EXPECT_EQ(lines, (std::vector<int>{1, 4, 6, 7}));
}
