#include "appstate.h"

#include "reportsender.h"

static AppState &instance()
{
    static AppState state;
    return state;
}

AppState &app()
{
    return instance();
}

void resetAppState()
{
    instance() = AppState();
    // Reports of the state left behind do not go on into the new one.
    reportsender::reset();
}
