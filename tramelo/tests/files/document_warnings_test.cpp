// Documents that read, but not as what was saved: the reader says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "files/document_file.h"

using namespace tramelo;

namespace {

TDocumentReadResult Read(const std::string& text, TScene& scene)
{
    std::istringstream in(text);
    return ReadDocument(in, scene);
}

bool Has(const TDocumentReadResult& r, const char* message)
{
    return std::find(r.Messages.begin(), r.Messages.end(), message) != r.Messages.end();
}

TEST(DocumentWarnings, UnknownVersionReadsNoMapsAndSaysSo)
{
    for (const char* version : {"version=3.0", "version=x", "version=", "version=0", "version=-2", "version=12"}) {
        TScene scene;
        scene.Entities[2].A11 = 0.25f;
        const TDocumentReadResult r =
            Read(std::string("creator=Tramelo\r\n") + version +
                     "\r\npoints=1\r\n5 6\r\nobjects=2\r\n1 1 1 1 1 1 1\r\n1 1 1 1 1 1 1\r\nend\r\n",
                 scene);
        EXPECT_EQ(r.Messages, std::vector<std::string>{kUnknownVersion}) << version;
        EXPECT_FALSE(r.Rejected);
        EXPECT_EQ(scene.EntityCount, 2);
        EXPECT_EQ(scene.Entities[2].A11, 0.25f) << version;  // as before: the slots are not read
    }
}

// Every cut of a saved document that loses its "end" line is reported;
// the cuts after it are not.
TEST(DocumentWarnings, EveryCutBeforeTheEndLineIsReported)
{
    TScene saved;
    saved.AddVertex(-1024, 7);
    saved.AddVertex(100, -50);
    saved.EntityCount = 3;
    saved.Entities[2] = {0x00FF8040u, 0.85f, 0.04f, -0.04f, 0.85f, 0.0f, -160.0f, 0.7f, 0.25f};
    saved.Entities[3] = {255u, -0.5f, 0.0f, 0.0f, 0.5f, 123456.5f, -12.5f, 0.3f, 0.0f};
    const std::string text = DocumentText(saved);
    const std::size_t endComplete = text.find("\r\nend\r\n") + 5;
    const std::size_t versionRead = std::string("creator=Tramelo\r\nversion=2").size();
    for (std::size_t cut = versionRead; cut <= text.size(); ++cut) {
        TScene scene;
        const TDocumentReadResult r = Read(text.substr(0, cut), scene);
        EXPECT_EQ(Has(r, kFileIncomplete), cut < endComplete) << cut;
        EXPECT_FALSE(Has(r, kUnknownVersion)) << cut;
    }
    // a cut in the last number reads a wrong value: only the warning tells
    TScene scene;
    const TDocumentReadResult r = Read(text.substr(0, text.rfind("255") + 2), scene);
    EXPECT_EQ(r.Messages, std::vector<std::string>{kFileIncomplete});
    EXPECT_EQ(scene.Entities[3].Color, 25u);
}

}  // namespace
