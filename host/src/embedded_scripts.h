#pragma once

extern "C" {
// NUL-terminated sources of the .js files under src/scripts.
extern const char ventola_script_desktop_marker[];
extern const char ventola_script_click_watcher[];
extern const char ventola_script_print_viewer[];
extern const char ventola_script_print_document[];
}
