#include "services/backend/MessagePackWriter.h"

namespace Lumatra {

void MessagePackWriter::WriteText(const Text& text, const char* what) {
    if (!text) throw MessagePackError(std::string("cannot write an absent text: ") + what);
    m_Packer.pack_str(static_cast<uint32_t>(text->size()));
    m_Packer.pack_str_body(text->data(), static_cast<uint32_t>(text->size()));
}

void MessagePackWriter::WriteInt32Array(const std::vector<int32_t>& list) {
    WriteArrayHeader(static_cast<uint32_t>(list.size()));
    for (int32_t v : list) WriteInt32(v);
}

}  // namespace Lumatra
