// The document reader on any bytes: it never reads past the scene, and what
// it read, once written, reads back to the very same text.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "files/document_file.h"
#include "fuzz_check.h"

using namespace tramelo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    TScene scene;
    const TDocumentReadResult first = ReadDocument(in, scene);
    FUZZ_CHECK(scene.VertexCount >= 0 && scene.VertexCount <= kMaxVertices);
    FUZZ_CHECK(scene.EntityCount >= 0 && scene.EntityCount <= kMaxSlots);
    if (first.Rejected) return 0;

    const std::string written = DocumentText(scene);
    std::istringstream again(written);
    TScene reread;
    const TDocumentReadResult second = ReadDocument(again, reread);
    FUZZ_CHECK(second.Clean());
    FUZZ_CHECK(reread.VertexCount == scene.VertexCount);
    FUZZ_CHECK(reread.EntityCount == scene.EntityCount);
    FUZZ_CHECK(DocumentText(reread) == written);
    return 0;
}
