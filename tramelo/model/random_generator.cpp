/*
 * Holds the program's single shared generator, built on first use.
 */
#include "model/random_generator.h"

namespace tramelo {

TRandom& SharedRandom()
{
    static TRandom generator;
    return generator;
}

}  // namespace tramelo
