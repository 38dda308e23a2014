#pragma once
// How every backend record reaches its own positional write or read: requests implement
// ICustomSerialize, responses ICustomDeserialize; any other type writes and reads nothing.
#include <string>
#include <string_view>
#include <type_traits>

#include "services/backend/MessagePackReader.h"
#include "services/backend/MessagePackWriter.h"

namespace Lumatra {

class ICustomSerialize {
public:
    virtual ~ICustomSerialize() = default;
    virtual void Serialize(MessagePackWriter& writer) const = 0;
};

class ICustomDeserialize {
public:
    virtual ~ICustomDeserialize() = default;
    virtual void Deserialize(MessagePackReader& reader) = 0;
};

template <typename T>
class CustomFormatter {
public:
    void Serialize(MessagePackWriter& writer, const T* value) const {
        if constexpr (std::is_base_of_v<ICustomSerialize, T>) {
            if (value) value->Serialize(writer);
        }
    }
    T Deserialize(MessagePackReader& reader) const {
        T value{};
        if constexpr (std::is_base_of_v<ICustomDeserialize, T>) value.Deserialize(reader);
        return value;
    }
};

class CustomResolver {
public:
    static CustomResolver& Instance() {
        static CustomResolver resolver;
        return resolver;
    }
    template <typename T>
    const CustomFormatter<T>& GetFormatter() const {
        static const CustomFormatter<T> formatter;
        return formatter;
    }

    // The request body of a record (throws MessagePackError when it cannot be encoded).
    template <typename T>
    static std::string Encode(const T& value) {
        MessagePackWriter writer;
        Instance().GetFormatter<T>().Serialize(writer, &value);
        writer.Flush();
        return writer.Bytes();
    }
    template <typename T>
    static T Decode(std::string_view bytes) {
        MessagePackReader reader(bytes);
        return Instance().GetFormatter<T>().Deserialize(reader);
    }
};

}  // namespace Lumatra
