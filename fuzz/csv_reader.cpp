// The text table's record reader on arbitrary bytes.
#include <cstdlib>

#include "FuzzSupport.h"
#include "game/ui/CsvRecordReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CsvRecordReader reader(fuzz::Text(data, size));
    int lastLine = 0;
    while (const std::vector<std::string>* cells = reader.ReadRecord()) {
        // Records come in file order and every cell is a piece of the input
        // (a cell after a closing quote starts again at the quoted text, so
        // cells may overlap, but none is longer than the data).
        if (reader.recordLine() < lastLine) std::abort();
        lastLine = reader.recordLine();
        for (const std::string& cell : *cells)
            if (cell.size() > size) std::abort();
    }
    return 0;
}
