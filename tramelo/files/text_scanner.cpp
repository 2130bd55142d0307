/*
 * Reads straight from the stream's buffer, so the stream's state flags are neither checked nor
 * set. ReadLine and SkipLine treat LF, CR LF and a lone CR each as one line end. ReadToken leaves
 * the separator after a token unread, so a following ReadLine starts on it. lineEnded_ records
 * whether the last ReadLine stopped at a line end.
 */
#include "files/text_scanner.h"

namespace tramelo {

namespace {
constexpr int kEnd = std::char_traits<char>::eof();
// Bytes are compared as unsigned, so only 0..32 separate tokens and bytes from 128 up belong to
// tokens.
bool IsSeparator(int c) { return c != kEnd && static_cast<unsigned char>(c) <= ' '; }
}  // namespace

TTextScanner::TTextScanner(std::istream& in, std::size_t maxLine) : buf_(in.rdbuf()), maxLine_(maxLine) {}

bool TTextScanner::ReadLine(std::string& line)
{
    line.clear();
    lineEnded_ = false;
    // A peek: false only when nothing is left. An empty line before the end still gives true with
    // an empty string.
    if (!buf_ || buf_->sgetc() == kEnd) return false;
    for (int c = buf_->sbumpc(); c != kEnd; c = buf_->sbumpc()) {
        if (c == '\n') {
            lineEnded_ = true;
            break;
        }
        if (c == '\r') {
            // An LF right after a CR is consumed as well, so "a\r\nb" gives two lines, not an
            // empty one between them.
            if (buf_->sgetc() == '\n') buf_->sbumpc();
            lineEnded_ = true;
            break;
        }
        // Characters past the cap are still consumed, so the next call starts on the next line.
        if (line.size() < maxLine_) line.push_back(static_cast<char>(c));
    }
    return true;
}

bool TTextScanner::ReadToken(std::string& token)
{
    token.clear();
    if (!buf_) return false;
    int c = buf_->sgetc();
    while (IsSeparator(c)) c = buf_->snextc();
    if (c == kEnd) return false;
    bool tooLong = false;
    for (; c != kEnd && !IsSeparator(c); c = buf_->snextc()) {
        if (token.size() < kMaxToken)
            token.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    // The whole over-long token has been consumed, but the call returns true with an empty string.
    if (tooLong) token.clear();
    return true;
}

void TTextScanner::SkipLine()
{
    if (!buf_) return;
    for (int c = buf_->sbumpc(); c != kEnd; c = buf_->sbumpc()) {
        if (c == '\n') return;
        if (c == '\r') {
            if (buf_->sgetc() == '\n') buf_->sbumpc();
            return;
        }
    }
}

bool TTextScanner::SkipPast(char stop)
{
    if (!buf_) return false;
    for (int c = buf_->sbumpc(); c != kEnd; c = buf_->sbumpc())
        if (c == static_cast<unsigned char>(stop)) return true;
    return false;
}

}  // namespace tramelo
