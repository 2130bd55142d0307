#include "view/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

namespace orbelin {

char UserDecimalSeparator()
{
    locale_t user = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (user == nullptr) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    // A separator of more than one byte has no place in the byte-wide API.
    const char separator = radix && radix[0] && !radix[1] ? radix[0] : '.';
    freelocale(user);
    return separator;
}

}  // namespace orbelin
