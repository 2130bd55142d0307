#pragma once
// The user's decimal separator from the environment's locale, for code that
// runs without the window toolkit (which asks its own locale).
namespace orbelin {

char UserDecimalSeparator();

}  // namespace orbelin
