/*
 * Hands out the one signal hub, created on the first call.
 */
#include "core/switchboard.h"

SwitchBoard *SwitchBoard::instance()
{
    static SwitchBoard board;
    return &board;
}
