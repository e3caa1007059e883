#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace velmora {

using Word = std::uint16_t;

// A fixed-length text as stored in the binary files: one length byte followed by up to N
// characters (Windows-1252 bytes). Bytes after the current length are left as they are.
template <std::size_t N> struct Text {
    static_assert(N > 0 && N < 256);
    static constexpr std::size_t capacity = N;

    std::uint8_t length;
    char chars[N];

    // The stored characters; a length byte that lies (above N) is read as N.
    std::string get() const { return std::string(chars, std::min<std::size_t>(length, N)); }
    std::string_view view() const { return std::string_view(chars, std::min<std::size_t>(length, N)); }

    // Stores `value`, cut to N characters. Only the length byte and the characters written
    // change, so storing the value a field already holds never changes a byte.
    void set(std::string_view value)
    {
        const std::size_t count = std::min(value.size(), N);
        length = static_cast<std::uint8_t>(count);
        std::memcpy(chars, value.data(), count);
    }

    bool operator==(std::string_view other) const { return view() == other; }
};

}  // namespace velmora
