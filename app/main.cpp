#include "engine/platform/Log.h"

int main() {
    engine::Log("mergesquad");
    return 0;
}
