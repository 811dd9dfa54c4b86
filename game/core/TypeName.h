#pragma once

#include <string_view>

namespace type_name_detail {

// The class name without namespaces or template arguments, taken from the
// compiler's spelling of a function signature that names T.
constexpr std::string_view Unqualified(std::string_view full) {
    // Drop template arguments (the last balanced <...> at the end).
    if (!full.empty() && full.back() == '>') {
        int depth = 0;
        for (std::size_t i = full.size(); i-- > 0;) {
            if (full[i] == '>') ++depth;
            if (full[i] == '<' && --depth == 0) {
                full = full.substr(0, i);
                break;
            }
        }
    }
    std::size_t colon = full.rfind("::");
    if (colon != std::string_view::npos) full = full.substr(colon + 2);
    std::size_t blank = full.rfind(' ');  // "class X", "struct X"
    if (blank != std::string_view::npos) full = full.substr(blank + 1);
    return full;
}

template <typename T>
constexpr std::string_view Raw() {
    // g++ and clang both spell it "... [T = Name]" or "... [with T = Name]".
    std::string_view f = __PRETTY_FUNCTION__;
    std::size_t start = f.find("T = ") + 4;
    std::size_t end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}

}  // namespace type_name_detail

// T's plain class name ("EventGlobalManager" for ::EventGlobalManager,
// "Pool" for engine::Pool<int>); used in log texts and saved keys.
template <typename T>
constexpr std::string_view TypeName() {
    return type_name_detail::Unqualified(type_name_detail::Raw<T>());
}
