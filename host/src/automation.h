#pragma once

// Test builds only: lets WebKitWebDriver drive the real window.
#ifndef VENTOLA_AUTOMATIZACION
#error "automation is for the test build only"
#endif

#include <webkit2/webkit2.h>

#include "gobject_ref.h"

namespace ventola {

// Allows automation on the context and hands the driver the main view when
// it asks for a browsing context. The view must have been created with
// is-controlled-by-automation, or WebKit refuses it.
SignalConnection allowAutomation(WebKitWebContext* context, WebKitWebView* mainView);

}  // namespace ventola
