// The icon set's line icons behind the operations table's icon names.
import { ArrowDown, ArrowUp, Copy, Eraser, Plus, RotateCw, Trash2, type LucideIcon } from 'lucide-react';
import type { IconName } from '../commands';

const icons: Record<IconName, LucideIcon> = { ArrowDown, ArrowUp, Copy, Eraser, Plus, RotateCw, Trash2 };

export function CommandIcon({ name, size }: { name?: IconName; size: number }) {
  if (!name) return null;
  const Icon = icons[name];
  return <Icon size={size} />;
}
