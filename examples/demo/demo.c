/* The demo product's program: it only says who it is. */
#include <stdio.h>

int main(void) {
  puts("Orvanta Demo 1.0");
  return 0;
}
