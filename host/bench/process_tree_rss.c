// Peak resident memory of this process plus every descendant (WebKit's web,
// network and sandbox helper processes), in KiB, read from /proc.
#include <ctype.h>
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kMaxProcesses = 32768 };

static long readStatusField(long pid, const char* field) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%ld/status", pid);
  FILE* file = fopen(path, "r");
  if (!file) return -1;
  char line[256];
  long value = -1;
  const size_t length = strlen(field);
  while (fgets(line, sizeof line, file)) {
    if (strncmp(line, field, length) == 0 && line[length] == ':') {
      value = strtol(line + length + 1, NULL, 10);
      break;
    }
  }
  fclose(file);
  return value;
}

long ventolaTreePeakRssKb(void) {
  static long pids[kMaxProcesses], parents[kMaxProcesses];
  size_t count = 0;
  DIR* proc = opendir("/proc");
  if (!proc) return -1;
  struct dirent* entry;
  while ((entry = readdir(proc)) && count < kMaxProcesses) {
    if (!isdigit((unsigned char)entry->d_name[0])) continue;
    pids[count] = strtol(entry->d_name, NULL, 10);
    parents[count] = readStatusField(pids[count], "PPid");
    ++count;
  }
  closedir(proc);

  // Breadth-first from ourselves; the tree is small, a quadratic walk is fine.
  static long tree[kMaxProcesses];
  size_t treeSize = 0;
  tree[treeSize++] = getpid();
  for (size_t i = 0; i < treeSize; ++i) {
    for (size_t j = 0; j < count && treeSize < kMaxProcesses; ++j) {
      if (parents[j] == tree[i]) tree[treeSize++] = pids[j];
    }
  }
  // VENTOLA_DESGLOSE set: each process's share on stderr, to see which one varies.
  const int breakdown = getenv("VENTOLA_DESGLOSE") != NULL;
  long total = 0;
  for (size_t i = 0; i < treeSize; ++i) {
    const long peak = readStatusField(tree[i], "VmHWM");
    if (peak > 0) total += peak;
    if (breakdown) {
      char path[64], name[64] = "";
      snprintf(path, sizeof path, "/proc/%ld/comm", tree[i]);
      FILE* comm = fopen(path, "r");
      if (comm) {
        if (fgets(name, sizeof name, comm)) name[strcspn(name, "\n")] = '\0';
        fclose(comm);
      }
      fprintf(stderr, "desglose %ld %s %ld\n", tree[i], name, peak);
    }
  }
  return total;
}
