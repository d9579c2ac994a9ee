// Measures each run of a benchmark case in a child process forked for it, so that no earlier
// case's heap, freed memory or caches shape the figure, and the child's peak memory belongs to
// that case alone. Register such cases with UseManualTime(), Iterations(1) and Repetitions(n):
// each repetition is then one fresh child.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

// What a child sends back in one write (below PIPE_BUF, so it arrives whole).
struct ChildReport
{
    static constexpr int kMaxCounters = 8;
    double Seconds = 0;
    double CpuSeconds = 0;
    int CounterCount = 0;
    struct
    {
        char Name[48];
        double Value;
    } Counters[kMaxCounters];
    char Error[256] = {};
};

// The child's side: times the part between Start and Stop and knows the process's peak memory
// over that part.
class FreshCase
{
public:
    // Resets the kernel's peak-RSS mark, so the peak read at Stop is this part's.
    void Start()
    {
        FPeakResettable = WriteProcFile("/proc/self/clear_refs", "5");
        FStartRssKiB = StatusKiB("VmRSS:");
        FStartCpu = CpuSeconds();
        FStart = std::chrono::steady_clock::now();
    }
    void Stop()
    {
        FReport.Seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - FStart).count();
        FReport.CpuSeconds = CpuSeconds() - FStartCpu;
        FPeakRssKiB = FPeakResettable ? StatusKiB("VmHWM:") : MaxRssKiB();
    }
    // The whole process at its highest between Start and Stop (the lean parent's pages included).
    double PeakRssMiB() const { return FPeakRssKiB / 1024.0; }
    // The peak less what the process held at Start.
    double PeakGrowthMiB() const { return (FPeakRssKiB - FStartRssKiB) / 1024.0; }
    double Seconds() const { return FReport.Seconds; }

    void Counter(const char* name, double value)
    {
        if (FReport.CounterCount == ChildReport::kMaxCounters)
            return Fail("too many counters");
        auto& c = FReport.Counters[FReport.CounterCount++];
        std::snprintf(c.Name, sizeof c.Name, "%s", name);
        c.Value = value;
    }
    void Fail(const char* message)
    {
        std::snprintf(FReport.Error, sizeof FReport.Error, "%s", message);
    }
    const ChildReport& Report() const { return FReport; }

private:
    static bool WriteProcFile(const char* path, const char* text)
    {
        const int fd = ::open(path, O_WRONLY);
        if (fd < 0)
            return false;
        const bool ok = ::write(fd, text, std::strlen(text)) > 0;
        ::close(fd);
        return ok;
    }
    static double StatusKiB(const std::string& field)
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.compare(0, field.size(), field) == 0)
                return std::stod(line.substr(field.size()));
        return 0;
    }
    // On a shared machine CPU time varies less than the time on the clock. Programs the case ran
    // and waited for (xmllint) count too.
    static double CpuSeconds()
    {
        double total = 0;
        for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
            rusage usage{};
            getrusage(who, &usage);
            for (const timeval& t : {usage.ru_utime, usage.ru_stime})
                total += double(t.tv_sec) + double(t.tv_usec) * 1e-6;
        }
        return total;
    }
    static double MaxRssKiB()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_maxrss);
    }

    ChildReport FReport;
    std::chrono::steady_clock::time_point FStart = std::chrono::steady_clock::now();
    double FStartCpu = CpuSeconds();
    bool FPeakResettable = false;
    double FStartRssKiB = 0;
    double FPeakRssKiB = 0;
};

// Runs body in a forked child; false with error set when the child failed or died.
inline bool RunInChild(const std::function<void(FreshCase&)>& body, ChildReport& report,
                       std::string& error)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        error = "pipe failed";
        return false;
    }
    std::fflush(nullptr); // the child leaves by _exit and must not repeat buffered output
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        error = "fork failed";
        return false;
    }
    if (pid == 0) {
        ::close(fds[0]);
        FreshCase fresh;
        try {
            body(fresh);
        } catch (const std::exception& e) {
            fresh.Fail(e.what());
        } catch (...) {
            fresh.Fail("exception");
        }
        const bool sent =
            ::write(fds[1], &fresh.Report(), sizeof(ChildReport)) == ssize_t(sizeof(ChildReport));
        // No destructors and no exit handlers: freeing is not part of the case, and the parent's
        // temporary files must stay.
        ::_exit(sent ? 0 : 1);
    }
    ::close(fds[1]);
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&report);
    while (got < sizeof(ChildReport)) {
        const ssize_t n = ::read(fds[0], bytes + got, sizeof(ChildReport) - got);
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (got != sizeof(ChildReport) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "child process died";
        return false;
    }
    if (report.Error[0] != '\0') {
        error = report.Error;
        return false;
    }
    return true;
}

// One child per iteration; the iteration's time is what the child measured, and each counter is
// the mean over the iterations (also returned, for figures derived from them). The child's own
// CPU time is the counter child_cpu_ms (the CPU column is the parent's, which only waits).
inline std::map<std::string, double> RunFresh(benchmark::State& state,
                                              const std::function<void(FreshCase&)>& body)
{
    std::map<std::string, double> sums;
    for (auto _ : state) {
        ChildReport report;
        std::string error;
        if (!RunInChild(body, report, error)) {
            state.SkipWithError(error.c_str());
            return {};
        }
        state.SetIterationTime(report.Seconds);
        sums["child_cpu_ms"] += report.CpuSeconds * 1e3;
        for (int i = 0; i < report.CounterCount; ++i)
            sums[report.Counters[i].Name] += report.Counters[i].Value;
    }
    for (auto& [name, sum] : sums) {
        sum /= double(state.iterations());
        state.counters[name] = sum;
    }
    return sums;
}

// The settings of a case measured this way.
inline void InFreshProcesses(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(5)
        ->DisplayAggregatesOnly(true);
}

} // namespace bench
