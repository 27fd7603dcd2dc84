/** The UTC date as year-month-day, so a name made just after local midnight east of UTC keeps the previous day. */
export function utcDateStamp(now: Date = new Date()): string {
  return now.toISOString().slice(0, 10);
}
