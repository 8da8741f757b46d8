/*
 * Turns messages into bytes and back by walking a struct's members in order, so a plain message
 * needs no code of its own here. `Writer` and `Reader` have matching overloads for numbers, texts,
 * poses, lists and variants, and fall back on `forEachMember` for other structs; a change of form
 * on one side needs the same change on the other. Writing cleans texts and clamps values, while
 * reading rejects: one flaw clears `sound_` for the rest of the message, and `decode` then returns
 * nothing.
 */
#include "platform/rooms/protocol.h"

#include <bit>
#include <utility>

namespace kickstand::protocol {

namespace {

constexpr float kFurthest = 1e5f; ///< Metres from the origin.
constexpr float kValueSteps = 32, kLargestValue = 1000;
constexpr float kRotationSteps = 8000;
constexpr std::size_t kLongestKey = 32, kLongestPropertyText = 64, kLongestList = 1024;

/// Converts to anything, so that trying it as an initialiser counts a struct's members.
struct AnyMember {
    // Needs no body, since it is used only inside a `requires`, which is not evaluated.
    template <class T>
    operator T() const;
};

template <class T, class... Members>
constexpr int memberCount() {
    // Adds one initialiser at a time until the braces no longer compile: `Call` accepts four and
    // refuses a fifth, so its count is 4. This relies on the messages being aggregates.
    if constexpr (requires { T{Members()..., AnyMember()}; })
        return memberCount<T, Members..., AnyMember>();
    else
        return sizeof...(Members);
}

template <class T, class Visitor>
void forEachMember(T& record, Visitor&& visit) {
    // The comma fold visits the members from left to right, which fixes their order on the wire.
    [[maybe_unused]] const auto all = [&](auto&... members) { (visit(members), ...); };
    constexpr int count = memberCount<std::remove_const_t<T>>();
    // clang-format off
    if constexpr (count == 1) { auto& [a] = record; all(a); }
    else if constexpr (count == 2) { auto& [a, b] = record; all(a, b); }
    else if constexpr (count == 3) { auto& [a, b, c] = record; all(a, b, c); }
    else if constexpr (count == 4) { auto& [a, b, c, d] = record; all(a, b, c, d); }
    else if constexpr (count == 6) { auto& [a, b, c, d, e, f] = record; all(a, b, c, d, e, f); }
    else static_assert(std::is_empty_v<T>, "add a line for this many members");
    // clang-format on
}

/// The length of the printable UTF-8 character at the start of `text`, or 0 if there is none.
std::size_t printableLength(std::string_view text) {
    // `text` must not be empty. The leading ones of the first byte give the length: 0xE2 is 1110
    // 0010 in bits, so that character takes 3 bytes.
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : std::countl_one(lead);
    // Bytes 0x80 to 0xC1 cannot start a valid character, and those above 0xF4 lie beyond Unicode.
    // A character cut off by the end of the text counts as none.
    if (lead < ' ' || lead == 0x7f || (lead >= 0x80 && (lead < 0xc2 || lead > 0xf4)) || length > text.size())
        return 0;
    for (const char follower : text.substr(1, length - 1))
        if ((follower & 0xc0) != 0x80)
            return 0;
    return length;
}

std::string cleaned(std::string_view text, std::size_t longest) {
    std::string clean;
    while (!text.empty()) {
        const std::size_t length = printableLength(text);
        // Stops before a character that would pass the limit instead of splitting it: with 159 of
        // 160 bytes used, a 2-byte character ends the text. A bad byte has length 0, so it adds
        // nothing and is skipped alone.
        if (clean.size() + length > longest)
            break;
        clean += text.substr(0, length);
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return clean;
}

class Writer {
public:
    std::string bytes;

    /// Seven bits a byte, with the sign in the lowest bit.
    void operator()(int value) {
        // Folding the sign in keeps small negative numbers short: -1 becomes 1, and 1 becomes 2.
        // 300 becomes 600, written as 0xD8 0x04 with the lowest seven bits first.
        auto bits = std::uint32_t(value) << 1 ^ std::uint32_t(value >> 31);
        for (; bits >= 0x80; bits >>= 7)
            bytes += char(bits | 0x80);
        bytes += char(bits);
    }

    void operator()(bool value) { (*this)(int(value)); }
    void operator()(const std::string& value) { text(value, kLongestNickname); }

    template <std::size_t longest>
    void operator()(const Limited<longest>& value) {
        text(value, longest);
    }

    void operator()(const Pose& pose) {
        // The position keeps its exact bits, lowest byte first whatever the machine's own order.
        for (int axis = 0; axis < 3; ++axis)
            for (int shift = 0; shift < 32; shift += 8)
                bytes += char(std::bit_cast<std::uint32_t>(pose.position[axis]) >> shift);
        // A part of a unit rotation is at most 8000 steps, or 16000 with the sign folded in, which
        // fits two bytes of seven bits.
        for (int part = 0; part < 4; ++part)
            (*this)(roundToInt(pose.rotation[part] * kRotationSteps));
    }

    void operator()(const ViewValues& values) {
        // 0.5 is sent as 16. The clamp keeps values within the range that the reader accepts.
        for (const float value : values)
            (*this)(roundToInt(clamp(value, -kLargestValue, kLargestValue) * kValueSteps));
    }

    void operator()(const Properties& properties) {
        (*this)(int(properties.size()));
        for (const auto& [key, value] : properties) {
            text(key, kLongestKey);
            // The overload for strings would allow a nickname's 160 bytes, so a property's text is
            // cut to 64 beforehand.
            const auto* words = std::get_if<std::string>(&value);
            (*this)(words ? Property(cleaned(*words, kLongestPropertyText)) : value);
        }
    }

    template <class T>
    void operator()(const std::vector<T>& list) {
        (*this)(int(list.size()));
        for (const T& item : list)
            (*this)(item);
    }

    template <class... Kinds>
    void operator()(const std::variant<Kinds...>& any) {
        (*this)(int(any.index()));
        std::visit(*this, any);
    }

    template <class Record>
    void operator()(const Record& record) {
        forEachMember(record, *this);
    }

private:
    void text(std::string_view value, std::size_t longest) {
        const std::string clean = cleaned(value, longest);
        (*this)(int(clean.size()));
        bytes += clean;
    }
};

/// Reads what a Writer wrote. After the first flaw it reads only zeros.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool endedCleanly() const { return sound_ && rest_.empty(); }

    void operator()(int& value) {
        std::uint32_t bits = 0, next = 0x80;
        // Reads at most five bytes, at shifts 0 to 28; needing a sixth is a flaw. When the input
        // runs out, `byte` gives 0, which ends the loop.
        for (int shift = 0; next & 0x80 && require(shift < 32); shift += 7)
            bits |= ((next = byte()) & 0x7f) << shift;
        value = sound_ ? int(bits >> 1 ^ -(bits & 1)) : 0;
    }

    void operator()(bool& value) { value = count(1); }
    void operator()(std::string& value) { value = text(kLongestNickname); }

    template <std::size_t longest>
    void operator()(Limited<longest>& value) {
        value = text(longest);
    }

    void operator()(Pose& pose) {
        for (int axis = 0; axis < 3; ++axis) {
            std::uint32_t bits = 0;
            for (int shift = 0; shift < 32; shift += 8)
                bits |= byte() << shift;
            pose.position[axis] = std::bit_cast<float>(bits);
        }
        for (int part = 0; part < 4; ++part)
            pose.rotation[part] = integer() / kRotationSteps;
        // Rounding leaves the length slightly off 1, so it is restored here. The check must come
        // first, because a zero rotation cannot be normalised.
        if (require(isSound(pose)))
            pose.rotation = glm::normalize(pose.rotation);
    }

    void operator()(ViewValues& values) {
        for (float& value : values)
            require(std::abs(value = integer() / kValueSteps) <= kLargestValue);
    }

    void operator()(ViewState& state) {
        forEachMember(state, *this);
        require(state.frame >= 0);
    }

    void operator()(Properties& properties) {
        for (std::size_t left = count(kMostProperties); left > 0; --left) {
            Property& value = properties[text(kLongestKey)];
            (*this)(value);
            // Reading a string lets 160 bytes through, so the shorter limit of a property is
            // checked afterwards. A bool or an int gives null and passes.
            const auto* words = std::get_if<std::string>(&value);
            require(!words || words->size() <= kLongestPropertyText);
        }
    }

    template <class T>
    void operator()(std::vector<T>& list) {
        // Items are appended one by one and the loop ends at the first flaw, so a false count does
        // not fill the list with zeroed items.
        for (std::size_t left = count(kLongestList); left > 0 && sound_; --left)
            (*this)(list.emplace_back());
    }

    template <class... Kinds>
    void operator()(std::variant<Kinds...>& any) {
        const std::size_t wanted = count(sizeof...(Kinds) - 1);
        // Counts through the alternatives and fills the one whose place matches: for a `Property`,
        // 1 makes an int and reads it. A rejected index has become 0 by now.
        std::size_t index = 0;
        ((index++ == wanted ? (*this)(any.template emplace<Kinds>()) : void()), ...);
    }

    template <class Record>
    void operator()(Record& record) {
        forEachMember(record, *this);
    }

private:
    bool require(bool condition) { return sound_ = sound_ && condition; }

    std::uint32_t byte() {
        if (!require(!rest_.empty()))
            return 0;
        return static_cast<unsigned char>(std::exchange(rest_, rest_.substr(1))[0]);
    }

    int integer() {
        int value = 0;
        (*this)(value);
        return value;
    }

    std::size_t count(std::size_t most) {
        // A negative number turns into a huge unsigned one and so fails the same comparison.
        const auto value = std::size_t(integer());
        return require(value <= most) ? value : 0;
    }

    std::string text(std::size_t longest) {
        // `rest_.size()` is taken before the length itself is read, so this limit can be a little
        // high. With 3 bytes left and a length of 3, only two bytes of text remain, and comparing
        // the sizes below catches it.
        const std::size_t size = count(std::min(longest, rest_.size()));
        const std::string value(rest_.substr(0, size));
        rest_.remove_prefix(value.size());
        // Text that cleaning would alter, such as one with a control character, is rejected and
        // not repaired.
        return require(value.size() == size && cleaned(value, longest) == value) ? value : "";
    }

    std::string_view rest_;
    bool sound_ = true;
};

template <class Message>
std::string encode(const Message& message) {
    Writer writer;
    writer(message);
    return std::move(writer.bytes);
}

template <class Message>
std::optional<Message> decode(std::string_view bytes) {
    Reader reader(bytes);
    Message message;
    reader(message);
    // Bytes left over spoil a message just as missing ones do.
    return reader.endedCleanly() ? std::optional(std::move(message)) : std::nullopt;
}

} // namespace

std::string encodeRequest(const Request& request) {
    return encode(request);
}

std::string encodeNotice(const Notice& notice) {
    return encode(notice);
}

std::optional<Request> decodeRequest(std::string_view bytes) {
    return bytes.size() <= kLargestRequest ? decode<Request>(bytes) : std::nullopt;
}

std::optional<Notice> decodeNotice(std::string_view bytes) {
    return decode<Notice>(bytes);
}

bool isSound(const Pose& pose) {
    // Both comparisons are false for NaN, so that fails here along with infinities.
    return length(pose.position) <= kFurthest && std::abs(dot(pose.rotation, pose.rotation) - 1) < 0.1f;
}

} // namespace kickstand::protocol
