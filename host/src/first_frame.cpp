/*
 * Measures a start of the app: a script injected into the top frame before the page's own scripts
 * posts a message, and the handler prints a peak memory figure with the message's text, then quits
 * the application.
 */
#include "first_frame.h"

#include <jsc/jsc.h>

#include <cstdio>

extern "C" {
extern const char ventola_bench_first_frame[];
long ventolaTreePeakRssKb(void);
}

namespace ventola {
namespace {

void onFirstFrame(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer app) {
  char* times = jsc_value_to_string(webkit_javascript_result_get_js_value(message));
  std::printf("pico_rss_kb %ld\npagina %s\n", ventolaTreePeakRssKb(), times);
  g_free(times);
  // Flushed at once, since stdout is buffered when it goes to a pipe or file.
  std::fflush(stdout);
  g_application_quit(G_APPLICATION(app));
}

}  // namespace

SignalConnection quitOnFirstFrame(WebKitUserContentManager* content, GtkApplication* app) {
  webkit_user_content_manager_register_script_message_handler(content, "primerCuadro");
  WebKitUserScript* script =
      webkit_user_script_new(ventola_bench_first_frame, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  // The detail after "::" must match the handler name registered above.
  return SignalConnection(content, "script-message-received::primerCuadro",
                          G_CALLBACK(onFirstFrame), app);
}

}  // namespace ventola
