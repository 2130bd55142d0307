#pragma once
// Reading text files the way the program's readers do: whole lines (LF,
// CR LF or a lone CR end a line) and free-format tokens separated by blanks,
// tabs, line ends and other control bytes.  Works lazily on a stream, so a
// huge or binary file costs no more memory than the caps below.
#include <cstddef>
#include <istream>
#include <string>

namespace tramelo {

class TTextScanner {
public:
    // Characters of a line beyond `maxLine` are dropped (the line still ends
    // at its own line end); the readers only look at the start of a line.
    explicit TTextScanner(std::istream& in, std::size_t maxLine = 1 << 20);

    // One line without its end; false at the end of the input.
    bool ReadLine(std::string& line);
    // Skip separators, then one token up to the next separator, which stays
    // unread.  False when the input ends before a token.  A token longer than
    // kMaxToken comes back as an empty string (it is no number anyway).
    bool ReadToken(std::string& token);
    // Whether the line ReadLine gave last had a line end (the last line of a
    // file may have none).
    bool LineEnded() const { return lineEnded_; }
    // Drop the rest of the current line including its end.
    void SkipLine();
    // Drop characters up to and including `stop`; false when the input ends first.
    bool SkipPast(char stop);

    static constexpr std::size_t kMaxToken = 4096;

private:
    std::streambuf* buf_;
    std::size_t maxLine_;
    bool lineEnded_ = false;
};

}  // namespace tramelo
