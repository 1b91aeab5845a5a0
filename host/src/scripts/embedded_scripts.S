// The page scripts, kept as real .js files and pulled in whole; each ends
// with a NUL so C code can take it as a string.
    .section .rodata

    .global ventola_script_desktop_marker
    .type ventola_script_desktop_marker, @object
ventola_script_desktop_marker:
    .incbin "desktop_marker.js"
    .byte 0
    .size ventola_script_desktop_marker, . - ventola_script_desktop_marker

    .global ventola_script_click_watcher
    .type ventola_script_click_watcher, @object
ventola_script_click_watcher:
    .incbin "click_watcher.js"
    .byte 0
    .size ventola_script_click_watcher, . - ventola_script_click_watcher

    .global ventola_script_print_viewer
    .type ventola_script_print_viewer, @object
ventola_script_print_viewer:
    .incbin "print_viewer.js"
    .byte 0
    .size ventola_script_print_viewer, . - ventola_script_print_viewer

    .global ventola_script_print_document
    .type ventola_script_print_document, @object
ventola_script_print_document:
    .incbin "print_document.js"
    .byte 0
    .size ventola_script_print_document, . - ventola_script_print_document

    .section .note.GNU-stack,"",@progbits
