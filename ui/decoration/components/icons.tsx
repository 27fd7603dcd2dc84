// The icon set's components behind the names the operations carry.
import {
  ArrowDown,
  ArrowUp,
  Copy,
  Eraser,
  FlipHorizontal,
  Move,
  RotateCw,
  Scissors,
  SquareDashed,
  Trash2,
  Type,
  ZoomIn,
  ZoomOut,
  type LucideIcon,
} from 'lucide-react';
import type { IconName } from '../commands';

const icons: Record<IconName, LucideIcon> = {
  RotateCw,
  FlipHorizontal,
  Copy,
  Trash2,
  ArrowUp,
  ArrowDown,
  Eraser,
  ZoomOut,
  ZoomIn,
  Type,
  Scissors,
  SquareDashed,
  Move,
};

export function CommandIcon({ name, size }: { name: IconName | undefined; size: number }) {
  if (!name) return null;
  const Icon = icons[name];
  return <Icon size={size} />;
}
