"""Checking build: a process that has no file left and is ended by its
sanitizer runtime fails its run, and the run says why."""

import os
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HELPER = os.environ["TAVELL_FATAL_HELPER"]
SCALE = int(os.environ.get("TAVELL_TIMEOUT_SCALE", "1"))


def checked(fault, **env):
    """scripts/asan-check running the helper: (exit status, all it printed)."""
    run = subprocess.run([os.path.join(ROOT, "scripts", "asan-check"), HELPER, fault], env={**os.environ, **env},
                         capture_output=True, text=True, timeout=60 * SCALE)
    return run.returncode, run.stdout + run.stderr


def test_fatal_errors_without_a_free_file_fail_and_say_why():
    # Taking every file is no fault in itself.
    status, said = checked("none")
    assert status == 0 and "files taken" in said, said
    # A memory error: the report is written all the same, and judged.
    status, said = checked("memory")
    assert status != 0, said
    assert "ERROR: AddressSanitizer: heap-use-after-free" in said, said
    assert "asan-check: NOT ACCEPTED: memory error or undefined behaviour" in said, said
    # Undefined behaviour: its report on standard error, the end named.
    status, said = checked("undefined")
    assert status != 0, said
    assert "runtime error: signed integer overflow" in said, said
    assert "asan-check: the command was ended by SIGABRT" in said, said


def test_type_check_without_a_pipe_ends_the_process_unless_told_to_go_on():
    # Without two free files the runtime cannot read a sound object's vtable
    # and reports it: fatal like every report, unless UBSan is told to go on
    # (as the end-to-end test of the file limit does, which judges the report).
    status, said = checked("vptr")
    assert status != 0, said
    assert "note: object has invalid vptr" in said, said
    assert "asan-check: the command was ended by SIGABRT" in said, said
    status, said = checked("vptr", UBSAN_OPTIONS=os.environ.get("UBSAN_OPTIONS", "") + ":halt_on_error=0")
    assert status == 0, said
    assert "note: object has invalid vptr" in said and "went on after the type check (4 corners)" in said, said
