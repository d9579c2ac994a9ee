// Compiled into every calculator program (and the frame's tests): the identity it reports is the
// calculators'.
#include "AppCommons.h"

TDeliverable ThisDeliverable()
{
    return TDeliverable::Calculator;
}
