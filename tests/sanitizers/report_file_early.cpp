// AddressSanitizer build only: the runtime opens its report file (the
// log_path that scripts/asan-check gives it) only when it first has something
// to say. A process that has used up its files by then cannot open it: the
// runtime writes no more than "Can't open file" to standard error and ends
// the process, the report lost. Asking for the file's path opens it at
// start-up, while files are free, and the runtime keeps it open for the rest
// of the process (a forked child opens its own at its first report). An empty
// file is judged as no report.
//
// UBSan's runtime starts at its first report and hands its log_path to
// ASan's runtime, which closes the file then and opens it again when it next
// has something to say. Only a process whose UBSan goes on after a report
// (the end-to-end test of the file limit) can come to that without a file:
// the runtime then says "Can't open file" and ends the process with SIGABRT.
extern "C" const char *__sanitizer_get_report_path();

namespace {

__attribute__((constructor)) void openReportFileEarly()
{
    __sanitizer_get_report_path();
}

} // namespace
