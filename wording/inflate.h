#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace description {

// The bytes that a raw deflate stream (RFC 1951) holds, or nothing when deflated is not such a
// stream or does not hold exactly size bytes.
std::optional<std::string> inflate(std::span<const unsigned char> deflated, std::size_t size);

} // namespace description
