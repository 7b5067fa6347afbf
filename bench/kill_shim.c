/* Preloaded into the executable by bench_kill_moments: kills the process (SIGKILL) right before or
 * right after the Nth call that changes a file whose path holds a given text. The calls watched
 * are those a run changes files with: unlink, rename, link and write (the latter by descriptor,
 * its path read back from /proc).
 *
 *   ORVANTA_KILL_PATH   the text the path must hold (for example "uninst.dat", "registry.db"), or
 *                       several such texts separated by "|", of which it must hold one
 *   ORVANTA_KILL_AT     N, counted from 1 over all the watched calls on such paths
 *   ORVANTA_KILL_AFTER  "1": after the call; otherwise before it
 *
 * Without ORVANTA_KILL_AT it only counts, and writes the count to ORVANTA_KILL_COUNT_FILE at exit,
 * so the driver learns how many moments there are. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static long calls;

static const char* Watched(void) {
  const char* text = getenv("ORVANTA_KILL_PATH");
  return text && *text ? text : NULL;
}

static int Matches(const char* path) {
  const char* text = Watched();
  if (!text || !path) return 0;
  for (;;) {
    const char* end = strchr(text, '|');
    const size_t length = end ? (size_t)(end - text) : strlen(text);
    if (length > 0 && memmem(path, strlen(path), text, length) != NULL) return 1;
    if (!end) return 0;
    text = end + 1;
  }
}

static int DescriptorMatches(int fd) {
  if (!Watched()) return 0;
  char link[64], path[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t size = readlink(link, path, sizeof path - 1);
  if (size <= 0) return 0;
  path[size] = '\0';
  return Matches(path);
}

static void WriteCount(void) {
  const char* file = getenv("ORVANTA_KILL_COUNT_FILE");
  if (!file) return;
  FILE* out = fopen(file, "w");
  if (!out) return;
  fprintf(out, "%ld\n", calls);
  fclose(out);
}

__attribute__((constructor)) static void Start(void) { atexit(WriteCount); }

/* Called around each watched call: `after` says which side of it this is. */
static void Moment(int after) {
  const char* at = getenv("ORVANTA_KILL_AT");
  if (!after) ++calls;
  if (!at) return;
  const char* afterText = getenv("ORVANTA_KILL_AFTER");
  const int killAfter = afterText && strcmp(afterText, "1") == 0;
  if (calls == atol(at) && after == killAfter) kill(getpid(), SIGKILL);
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

int unlink(const char* path) {
  const int watched = Matches(path);
  if (watched) Moment(0);
  int result = NEXT(unlink)(path);
  if (watched) Moment(1);
  return result;
}

int unlinkat(int dir, const char* path, int flags) {
  const int watched = Matches(path);
  if (watched) Moment(0);
  int result = NEXT(unlinkat)(dir, path, flags);
  if (watched) Moment(1);
  return result;
}

int rename(const char* from, const char* to) {
  const int watched = Matches(from) || Matches(to);
  if (watched) Moment(0);
  int result = NEXT(rename)(from, to);
  if (watched) Moment(1);
  return result;
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  const int watched = Matches(from) || Matches(to);
  if (watched) Moment(0);
  int result = NEXT(renameat)(fromDir, from, toDir, to);
  if (watched) Moment(1);
  return result;
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  const int watched = Matches(from) || Matches(to);
  if (watched) Moment(0);
  int result = NEXT(linkat)(fromDir, from, toDir, to, flags);
  if (watched) Moment(1);
  return result;
}

ssize_t write(int fd, const void* data, size_t size) {
  const int watched = DescriptorMatches(fd);
  if (watched) Moment(0);
  ssize_t result = NEXT(write)(fd, data, size);
  if (watched) Moment(1);
  return result;
}

ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset) {
  const int watched = DescriptorMatches(fd);
  if (watched) Moment(0);
  ssize_t result = NEXT(pwrite64)(fd, data, size, offset);
  if (watched) Moment(1);
  return result;
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
  const int watched = DescriptorMatches(fd);
  if (watched) Moment(0);
  ssize_t result = NEXT(pwrite)(fd, data, size, offset);
  if (watched) Moment(1);
  return result;
}
