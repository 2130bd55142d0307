/*
 * Tests the document writer and reader: DocumentText must give exact CRLF text, ReadDocument
 * parses a stream into a TScene and returns its messages with the Rejected, Clean and Opened
 * results, and WriteDocumentFile and ReadDocumentFile do the same through files. A rejected read
 * must leave the scene as it was, while other malformed reads still fill in what they could. The
 * reader's capacity is 200 vertices and 100 slots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/document_file.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;
using namespace tramelo;

namespace {
TScene FernScene()
{
    TScene s;
    s.AddVertex(-1024, 7);
    s.AddVertex(100, -50);
    s.AddVertex(0, 87);
    s.EntityCount = 3;
    // Fields in order are Color, then A11, A12, A21, A22, TX and TY, then two probability values;
    // slot 1 keeps the default identity with colour 0.
    s.Entities[2] = {0x00FF8040u, 0.85f, 0.04f, -0.04f, 0.85f, 0.0f, -160.0f, 0.7f, 0.25f};
    s.Entities[3] = {255u, -0.5f, 0.0f, 0.0f, 0.5f, 123456.5f, -12.5f, 0.3f, 0.0f};
    return s;
}

// The largest document the reader takes: every vertex and slot in use.
std::string FullDocument()
{
    std::string text = "creator=Tramelo\r\nversion=2.0\r\npoints=200\r\n";
    // The extreme 32-bit coordinates check that the reader keeps the full int range.
    for (int i = 1; i <= 200; ++i) text += "2147483647 -2147483648\r\n";
    text += "objects=100\r\n";
    for (int k = 1; k <= 100; ++k) text += "1 0 0 1 0 0 0\r\n";
    return text + "end\r\n";
}

TDocumentReadResult ReadText(const std::string& text, TScene& scene)
{
    std::istringstream in(text);
    return ReadDocument(in, scene);
}
}  // namespace

TEST(DocumentWriter, ExactBytes)
{
    // An empty scene still writes both counts and the end line, followed by one blank CRLF line.
    EXPECT_EQ(DocumentText(TScene{}), "creator=Tramelo\r\nversion=2.0\r\npoints=0\r\nobjects=0\r\nend\r\n\r\n");

    const std::string text = DocumentText(FernScene());
    // Vertices are right-aligned to width 5, floats to width 10 with four decimals, and the colour
    // is written in decimal, so 0x00FF8040 appears as 16744512. A slot line is one float of 10
    // characters, five more each after a space, and the colour at width 10 after a space: 10 + 5 ×
    // 11 + 11 = 76. 123456.5000 overflows its width rather than being cut.
    EXPECT_EQ(text,
              "creator=Tramelo\r\n"
              "version=2.0\r\n"
              "points=3\r\n"
              "-1024     7\r\n"
              "  100   -50\r\n"
              "    0    87\r\n"
              "objects=3\r\n"
              "    1.0000     0.0000     0.0000     1.0000     0.0000     0.0000          0\r\n"
              "    0.8500     0.0400    -0.0400     0.8500     0.0000  -160.0000   16744512\r\n"
              "   -0.5000     0.0000     0.0000     0.5000 123456.5000   -12.5000        255\r\n"
              "end\r\n"
              "\r\n");
    // the identity slot line in black is 76 characters
    const std::string identity = "    1.0000     0.0000     0.0000     1.0000     0.0000     0.0000          0";
    EXPECT_EQ(identity.size(), 76u);
}

TEST(DocumentReader, RoundTripKeepsGeometryAndClearsProbabilities)
{
    TScene read;
    read.Entities[2].UserProbability = 0.4f;
    read.Entities[5].A11 = 7.0f;  // above N: must stay
    // Reading zeroes Probability while UserProbability and the slots above N keep what they held.
    const TDocumentReadResult r = ReadText(DocumentText(FernScene()), read);
    ASSERT_TRUE(r.Clean());
    const TScene fern = FernScene();
    ASSERT_EQ(read.VertexCount, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(read.VertexX[i], fern.VertexX[i]);
        EXPECT_EQ(read.VertexY[i], fern.VertexY[i]);
    }
    ASSERT_EQ(read.EntityCount, 3);
    for (int k = 1; k <= 3; ++k) {
        const TEntity& a = read.Entities[k];
        const TEntity& b = fern.Entities[k];
        EXPECT_EQ(a.Color, b.Color);
        EXPECT_EQ(a.A11, b.A11);
        EXPECT_EQ(a.A12, b.A12);
        EXPECT_EQ(a.A21, b.A21);
        EXPECT_EQ(a.A22, b.A22);
        EXPECT_EQ(a.TX, b.TX);
        EXPECT_EQ(a.TY, b.TY);
        EXPECT_EQ(a.Probability, 0.0f);
    }
    EXPECT_EQ(read.Entities[2].UserProbability, 0.4f);
    EXPECT_EQ(read.Entities[5].A11, 7.0f);
}

// Every malformed file leaves a scene within its capacity, with the messages in order.
TEST(DocumentReader, MalformedFiles)
{
    // The four warnings an unrecognisable file produces, in the order they are shown.
    const char* allFour[] = {kUnknownCreator, kBadFormat, kBadVertexCount, kBadEntityCount};
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> messages;
        int n, count;
        bool rejected;
    };
    // A file with nothing recognisable yields all four warnings yet is not rejected; in these
    // cases only a vertex count below 0 or above 200, or a slot count above 100, rejects. Negative
    // and overflowing vertex counts both report as too many vertices, and "counts:500" is first a
    // bad vertex count line whose 500 is still read and refused.
    const std::vector<Case> cases = {
        {"empty file", "", {allFour, allFour + 4}, 0, 0, false},
        {"another program's file", "hello\nworld\nfoo\nbar\n", {allFour, allFour + 4}, 0, 0, false},
        {"binary garbage",
         std::string("\x7f"
                     "ELF\x02\x01\x00\x00\xff\xfe\r\n\x00\x01",
                     14),
         {allFour, allFour + 4},
         0,
         0,
         false},
        {"creator with a trailing blank",
         "creator=Tramelo \r\nversion=2.0\r\npoints=0\r\nobjects=0\r\nend\r\n",
         {kUnknownCreator},
         0,
         0,
         false},
        {"LF line ends, tabs, version without decimals",
         "creator=Tramelo\nversion=2\npoints=  2abc\n1\t2\n3\n4 rest\nobjects=1\n1 0 0 1 5 6 9\n",
         {kFileIncomplete},
         2,
         1,
         false},
        {"too many vertices", "creator=Tramelo\r\nversion=2.0\r\npoints=201\r\n", {kTooManyVertices}, 0, 0, true},
        {"negative vertex count", "creator=Tramelo\r\nversion=2.0\r\npoints=-1\r\n", {kTooManyVertices}, 0, 0, true},
        {"huge vertex count",
         "creator=Tramelo\r\nversion=2.0\r\npoints=99999999999999999999999\r\n",
         {kTooManyVertices},
         0,
         0,
         true},
        {"too many slots",
         "creator=Tramelo\r\nversion=2.0\r\npoints=0\r\nobjects=101\r\n",
         {kTooManyEntities},
         0,
         0,
         true},
        {"exactly 200 vertices, the widest coordinates and exactly 100 slots", FullDocument(), {}, 200, 100, false},
        {"foreign header, then a count too large",
         "x\r\nversion=2.0\r\ncounts:500\r\n",
         {kUnknownCreator, kBadVertexCount, kTooManyVertices},
         0,
         0,
         true},
        {"truncated in the slots",
         "creator=Tramelo\r\nversion=2.0\r\npoints=0\r\nobjects=2\r\n1 0 0 1 0 0 0\r\n0.5 0",
         {kBadNumber, kFileIncomplete},
         0,
         2,
         false},
        {"number too large for a float",
         "creator=Tramelo\r\nversion=2.0\r\npoints=0\r\nobjects=1\r\n1e39 0 0 1 0 0 0\r\nend\r\n",
         {kNumberTooLarge},
         0,
         1,
         false},
        {"vertex beyond 32 bits and a fraction",
         "creator=Tramelo\r\nversion=2.0\r\npoints=2\r\n4294967296 1\r\n1.5 2\r\nobjects=0\r\n",
         {kNumberTooLarge, kBadNumber, kFileIncomplete},
         2,
         0,
         false},
        {"vertex lines missing",
         "creator=Tramelo\r\nversion=2.0\r\npoints=3\r\n1 2\r\nobjects=0\r\nend\r\n",
         {kBadNumber, kBadEntityCount, kFileIncomplete},
         3,
         0,
         false},
    };
    for (const Case& c : cases) {
        TScene scene;
        scene.EntityCount = 2;  // what a refused file must leave alone
        scene.Entities[2].A11 = 0.5f;
        const TDocumentReadResult r = ReadText(c.text, scene);
        EXPECT_EQ(r.Messages, c.messages) << c.what;
        EXPECT_EQ(r.Rejected, c.rejected) << c.what;
        if (c.rejected) {
            EXPECT_EQ(scene.EntityCount, 2) << c.what;
            EXPECT_EQ(scene.Entities[2].A11, 0.5f) << c.what;
        } else {
            EXPECT_EQ(scene.VertexCount, c.n) << c.what;
            EXPECT_EQ(scene.EntityCount, c.count) << c.what;
            if (c.n == 200) {
                // -2147483647 - 1 writes the smallest int as an int; the literal 2147483648 does
                // not fit an int before its minus applies.
                EXPECT_EQ(scene.VertexX[200], 2147483647) << c.what;
                EXPECT_EQ(scene.VertexY[200], -2147483647 - 1) << c.what;
            }
        }
    }
}

TEST(DocumentReader, ValuesOfLooseFiles)
{
    TScene scene;
    // Loose input reads: blanks and trailing letters around a count, a tab between numbers, a y on
    // the next line, and floats written as .5, 2e1 and 5. all pass; only the missing end line is
    // reported.
    ASSERT_EQ(
        ReadText("creator=Tramelo\nversion=2\npoints=  2abc\n1\t2\n3\n4 rest\nobjects=1\n.5 -1 2e1 1 5. 6 -16777201\n",
                 scene)
            .Messages,
        std::vector<std::string>{kFileIncomplete});
    EXPECT_EQ(scene.VertexX[1], 1);
    EXPECT_EQ(scene.VertexY[1], 2);
    EXPECT_EQ(scene.VertexX[2], 3);  // y on the next line, rest of that line skipped
    EXPECT_EQ(scene.VertexY[2], 4);
    const TEntity& e = scene.Entities[1];
    EXPECT_EQ(e.A11, 0.5f);
    EXPECT_EQ(e.A12, -1.0f);
    EXPECT_EQ(e.A21, 20.0f);
    EXPECT_EQ(e.TX, 5.0f);
    // -16777201 wraps to 2^32 − 16777201 = 4278190095, which is 0xFF00000F.
    EXPECT_EQ(e.Color, 0xFF00000Fu);  // a negative colour keeps its bits

    // the value too large for a float reads as 0, never as an infinity
    ReadText("creator=Tramelo\r\nversion=2.0\r\npoints=0\r\nobjects=1\r\n1e39 -1e4000 0 1 0 0 0\r\n", scene);
    EXPECT_EQ(scene.Entities[1].A11, 0.0f);
    EXPECT_EQ(scene.Entities[1].A12, 0.0f);
}

TEST(DocumentReader, VersionsOneAndOthers)
{
    TScene scene;
    scene.Entities[1].Color = 77;
    scene.Entities[2] = {5u, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.0f, 0.0f};
    // Version 1.0 slot lines carry six numbers and no colour, so the colour is read as 0 and
    // replaces the 77 set before.
    ASSERT_TRUE(ReadText("creator=Tramelo\r\nversion=1.0\r\npoints=0\r\nobjects=1\r\n"
                         "    0.5000     0.0000     0.0000     0.5000    10.0000   -20.0000 \r\nend\r\n",
                         scene)
                    .Clean());
    EXPECT_EQ(scene.Entities[1].Color, 0u);
    EXPECT_EQ(scene.Entities[1].TY, -20.0f);

    // an unknown version loads the vertices and N, but no slot, and says so
    ASSERT_EQ(ReadText("creator=Tramelo\r\nversion=3.0\r\npoints=1\r\n5 6\r\nobjects=2\r\n"
                       "1 1 1 1 1 1 1\r\n",
                       scene)
                  .Messages,
              std::vector<std::string>{kUnknownVersion});
    EXPECT_EQ(scene.VertexX[1], 5);
    EXPECT_EQ(scene.EntityCount, 2);
    EXPECT_EQ(scene.Entities[2].A11, 0.1f);
    EXPECT_EQ(scene.Entities[2].Color, 5u);
}

TEST(DocumentFile, FilesOnDisk)
{
    const test::TTempFolder folder("tramelo_document_file_test");
    const fs::path& dir = folder.Path();
    const std::string path = (dir / "fern.trm").string();
    ASSERT_TRUE(WriteDocumentFile(path, FernScene()).ok);
    TScene scene;
    EXPECT_TRUE(ReadDocumentFile(path, scene).Clean());
    EXPECT_EQ(scene.EntityCount, 3);

    // a failed save says so and keeps what was there
    fs::create_directories(dir / "taken.trm" / "inside");
    const TWriteResult failed = WriteDocumentFile((dir / "taken.trm").string(), FernScene());
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.empty());
    EXPECT_TRUE(fs::is_directory(dir / "taken.trm" / "inside"));
    EXPECT_FALSE(WriteDocumentFile((dir / "missing" / "x.trm").string(), FernScene()).ok);

    // A missing file, a directory and the endless /dev/zero must all count as unopenable and leave
    // the scene's one slot alone.
    for (const fs::path& unreadable : {dir / "missing.trm", dir / "taken.trm", fs::path("/dev/zero")}) {
        TScene untouched;
        untouched.EntityCount = 1;
        const TDocumentReadResult r = ReadDocumentFile(unreadable.string(), untouched);
        EXPECT_FALSE(r.Opened);
        ASSERT_EQ(r.Messages.size(), 1u);
        EXPECT_NE(r.Messages[0].find("nelze otevřít"), std::string::npos);
        EXPECT_EQ(untouched.EntityCount, 1);
    }
    fs::remove_all(dir);
}
