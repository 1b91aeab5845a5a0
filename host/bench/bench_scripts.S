    .section .rodata
    .global ventola_bench_first_frame
    .type ventola_bench_first_frame, @object
ventola_bench_first_frame:
    .incbin "first_frame.js"
    .byte 0
    .size ventola_bench_first_frame, . - ventola_bench_first_frame
    .section .note.GNU-stack,"",@progbits
