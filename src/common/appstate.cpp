#include "appstate.h"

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
}
